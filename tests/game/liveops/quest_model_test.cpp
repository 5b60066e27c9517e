/*
 * Checks the quest chain from its XML definitions to the running quest, with a fake clock in place
 * of the device's. The parser drops definitions that cannot run, and a place in the chain takes
 * its quest from the usable ones. The model stamps a start time when a quest is first asked for,
 * adds up matching reports, and derives the state from progress and time elapsed. Claim or Dismiss
 * then moves on to the next place. Start times are stored under a key for each place, so tests can
 * read or plant them without going through the model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/TickPrefs.h"
#include "game/liveops/QuestDefinitions.h"
#include "game/liveops/QuestModel.h"
#include "support/GameFixture.h"

namespace {

using engine::kTicksPerSecond;
using engine::Ticks;

// One definition in the asset's form.
std::string Definition(int slot, const std::string& type, const std::string& bonus, const std::string& time,
                       const std::string& count, const std::string& value) {
    const std::string tag = "Quest" + std::to_string(slot);
    auto element = [](const char* name, const std::string& text) {
        // A dash leaves the element out altogether, which is not the same as an empty or zero
        // value: with a dash for count, the definition has no Count element at all.
        return text == "-" ? std::string() : "<" + std::string(name) + ">" + text + "</" + name + ">";
    };
    return "<" + tag + ">" + element("QuestType", type) + element("BonusType", bonus) + element("Time", time) +
           element("Count", count) + element("BonusValue", value) + "</" + tag + ">";
}

class QuestModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
        // Ten minutes to clear five jacks, then a game to play.
        Model().SetDefinitions(QuestDefinitions::Of(
            {{0, QuestType::CollectCardJ, 10, 5, GameItem::Coins, 50}, {0, QuestType::PlayGames, 120, 3, GameItem::Undo, 2}}));
    }
    static QuestModel& Model() { return QuestModel::Instance(); }
    Ticks Now() const { return clock->LocalNow(); }
    void Advance(double seconds) { clock->Advance(seconds); }
    // Reads the stored value directly, because asking the model for the quest would itself stamp a
    // start. A result of 0 means that the quest has not been started.
    static Ticks StoredStart(int index) {
        return TickPrefs::Get(std::string(QuestModel::kStartTimeKeyPrefix) + std::to_string(index));
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(QuestModelTest, ThePackagedChainReadsWholeThroughTheRealReader) {
    const QuestDefinitions defs = QuestDefinitions::Load();
    EXPECT_EQ(defs.UsableCount(), QuestDefinitions::kCount);
    EXPECT_FALSE(Logged("Quest asset"));
    std::set<QuestType> kinds;
    int lastCoins = 0;
    for (int slot = 0; slot < QuestDefinitions::kCount; ++slot) {
        SCOPED_TRACE(slot);
        const Quest& q = defs.For(slot);
        kinds.insert(q.type);
        EXPECT_GE(q.time, 30);
        // Times are in minutes, so the limits are half an hour and two days.
        EXPECT_LE(q.time, 48 * 60);
        EXPECT_GE(q.requireCount, 1);
        // Only coin rewards are compared with one another; quests that pay other items in between
        // do not break the rising order.
        if (q.rewardType == GameItem::Coins) {
            EXPECT_GT(q.rewardCount, lastCoins) << "coin rewards grow along the chain";
            lastCoins = q.rewardCount;
        }
    }
    // A set keeps each kind once, so equal sizes mean that the chain uses every kind of quest.
    EXPECT_EQ(static_cast<int>(kinds.size()), kQuestTypeCount);
    EXPECT_EQ(defs.For(0).type, QuestType::PlayGames);
    EXPECT_EQ(defs.For(0).requireCount, 3);
    EXPECT_EQ(defs.For(0).time, 120);
}

// A definition that cannot run is logged and left out; its place runs the next usable one.
TEST_F(QuestModelTest, AnUnusableDefinitionIsLoggedAndSkipped) {
    struct Case {
        const char* name;
        std::string broken;
        const char* logged;
    };
    const Case cases[] = {
        {"no Count", Definition(0, "WinGames", "Coins", "60", "-", "10"), "has no Count"},
        {"no QuestType", Definition(0, "-", "Coins", "60", "3", "10"), "has no QuestType"},
        {"unknown kind", Definition(0, "CollectCardX", "Coins", "60", "3", "10"), "unknown quest kind"},
        {"kind value out of range", Definition(0, "11", "Coins", "60", "3", "10"), "unknown quest kind"},
        {"unknown reward word", Definition(0, "WinGames", "coins", "60", "3", "10"), "unknown reward \"coins\""},
        {"goal of 0", Definition(0, "WinGames", "Coins", "60", "0", "10"), "has Count \"0\""},
        {"time of 0", Definition(0, "WinGames", "Coins", "0", "3", "10"), "has Time \"0\""},
        {"negative reward", Definition(0, "WinGames", "Coins", "60", "3", "-5"), "has BonusValue \"-5\""},
        {"no number", Definition(0, "WinGames", "Coins", "1h", "3", "10"), "has Time \"1h\""},
        {"missing definition", "", "Quest0 is missing"},
    };
    // The only usable definition, placed in slot 1 behind the broken slot 0. Its values differ
    // from those of the broken ones, so the checks can tell whether it was really used.
    const std::string next = Definition(1, "8", "Add1Joker", "45", "2", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged for an earlier case could satisfy the check for this one.
        log.Clear();
        const QuestDefinitions defs = QuestDefinitions::Parse("<QuestData>" + c.broken + next + "</QuestData>");
        EXPECT_FALSE(defs.IsUsable(0));
        EXPECT_TRUE(Logged(c.logged)) << log.All();
        const Quest& q = defs.For(0);
        EXPECT_EQ(q.type, QuestType::PlayGames) << "a decimal kind is read too";
        EXPECT_EQ(q.rewardType, GameItem::AddJoker);
        // Place 37 wraps round the 32 slots to slot 5, which has no definition, and the search
        // from there still arrives at slot 1 with its goal of 2.
        EXPECT_EQ(defs.For(32 + 5).requireCount, 2) << "and so does every place with no usable definition";
    }
}

TEST_F(QuestModelTest, WithNoUsableDefinitionEveryQuestPlaysTheFallback) {
    // Empty text, a wrong root, a definition without contents and an element left open all count
    // as having no usable definition.
    for (const char* xml : {"", "<Other/>", "<QuestData><Quest0/></QuestData>", "<QuestData><Quest0>"}) {
        SCOPED_TRACE(xml);
        const Quest& q = QuestDefinitions::Parse(xml).For(7);
        EXPECT_EQ(q.requireCount, QuestDefinitions::kFallback.requireCount);
        EXPECT_GE(q.time, 1);
    }
}

TEST_F(QuestModelTest, AQuestStartsAtTheFirstAskAndPlaceThirtyTwoRepeatsSlotZeroWithItsOwnKeys) {
    EXPECT_EQ(StoredStart(0), 0);
    const Ticks started = Now();
    EXPECT_EQ(Model().CurrentQuest().startTime, started);
    Advance(30);
    EXPECT_EQ(Model().CurrentQuest().startTime, started) << "stamped once";
    // Leaves progress behind at place 0. Place 32 plays the same definition, so reading 0 there
    // shows that progress is kept by place and not by slot.
    Model().ChangeQuestProgress(0, 4);

    Model().SetCurrentIndex(32);
    const Quest& q = Model().CurrentQuest();
    EXPECT_EQ(q.index, 32);
    EXPECT_EQ(q.type, QuestType::CollectCardJ);
    EXPECT_EQ(q.progress, 0);
    EXPECT_EQ(q.startTime, Now());
    // Thirty seconds later than the start stored for place 0, which must stay as it was.
    EXPECT_EQ(StoredStart(32), Now());
    EXPECT_EQ(StoredStart(0), started);
}

TEST_F(QuestModelTest, OnlyReportsOfTheCurrentKindCountAndTheyCountPastGoalAndTime) {
    // The running quest collects jacks, so queens are ignored. The 6 jacks pass the goal of 5, and
    // one more reported an hour later, long after the ten minutes, still makes 7.
    Model().NotifyQuestNewProgress(QuestType::CollectCardQ, 3);
    EXPECT_EQ(Model().CurrentProgress(), 0);
    Model().NotifyQuestNewProgress(QuestType::CollectCardJ, 6);
    EXPECT_EQ(Model().CurrentProgress(), 6);
    Advance(3600);
    Model().NotifyQuestNewProgress(QuestType::CollectCardJ, 1);
    EXPECT_EQ(Model().CurrentProgress(), 7);
    // 7 less 20 would be -13, and the progress stops at 0.
    Model().ChangeQuestProgress(0, -20);
    EXPECT_EQ(Model().CurrentProgress(), 0) << "never below 0";
}

// Ten minutes for five jacks: what each moment allows.
TEST_F(QuestModelTest, TheGoalCountsOnlyWithinTheLimit) {
    struct Case {
        int elapsed, progress;
        QuestState state;
        int left;
    };
    const Case cases[] = {
        {0, 0, QuestState::Running, 600},   {599, 4, QuestState::Running, 1},
        {599, 5, QuestState::Complete, 1},  {600, 5, QuestState::TimeUp, 0},
        {600, 0, QuestState::TimeUp, 0},    {7200, 9, QuestState::TimeUp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + " s, " + std::to_string(c.progress));
        FreshProcess();
        // The definitions are set again for each case, now with a single quest, so moving on to
        // place 1 runs this same quest once more.
        Model().SetDefinitions(QuestDefinitions::Of({{0, QuestType::CollectCardJ, 10, 5, GameItem::Coins, 50}}));
        // Asking for the quest stamps its start before the clock moves. Left until State below,
        // the start would be the later moment and no time would seem to have passed.
        Model().CurrentQuest();
        Model().ChangeQuestProgress(0, c.progress);
        // The extra half second shows that a part of a second left counts as a whole one: after
        // 599.5 s there is 1 left, after 0.5 s still 600, and after 600.5 s there is 0.
        Advance(c.elapsed + 0.5);
        EXPECT_EQ(Model().State(), c.state);
        EXPECT_EQ(Model().LeftSeconds(), c.left);
        EXPECT_EQ(Model().NeedsAttention(), c.state != QuestState::Running);
        EXPECT_EQ(Model().Claim().has_value(), c.state == QuestState::Complete);
        // Runs after Claim on purpose. A successful claim has already started the next quest,
        // which is not out of time, so Dismiss must refuse it; a quest whose time is up refuses
        // the claim and is moved on here.
        EXPECT_EQ(Model().Dismiss(), c.state == QuestState::TimeUp);
        EXPECT_EQ(Model().CurrentIndex(), c.state == QuestState::Running ? 0 : 1) << "one of them moved on, once";
        // Takes back the time added above, so the next case starts from the same moment.
        Advance(-c.elapsed - 0.5);
    }
}

TEST_F(QuestModelTest, AClaimPaysOnceAndStartsTheNextQuestAtOnce) {
    Model().ChangeQuestProgress(0, 5);
    const std::optional<Quest> reward = Model().Claim();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->rewardType, GameItem::Coins);
    EXPECT_EQ(reward->rewardCount, 50);
    EXPECT_FALSE(Model().Claim()) << "the second tap finds the next quest unfinished";
    EXPECT_EQ(Model().CurrentIndex(), 1);
    // The clock has not moved since the claim, so the next quest's start must be this very moment.
    EXPECT_EQ(StoredStart(1), Now());
    EXPECT_EQ(Model().CurrentQuest().type, QuestType::PlayGames);
}

// A start after now (the clock was moved back) restarts the quest now: never more time left
// than its limit.
TEST_F(QuestModelTest, AStartAfterTheDeviceClockRestartsFromNow) {
    // Plants a start one hour ahead. Taken as it stands, it would give 4200 seconds for a
    // ten-minute quest.
    TickPrefs::Set(std::string(QuestModel::kStartTimeKeyPrefix) + "0", Now() + 3600 * kTicksPerSecond);
    EXPECT_EQ(Model().CurrentQuest().startTime, Now());
    EXPECT_EQ(Model().LeftSeconds(), 600);

    Advance(300);
    // Ends 700 seconds before the quest's start, which would leave 1300 seconds if the start were
    // kept.
    Advance(-1000);
    EXPECT_EQ(Model().LeftSeconds(), 600) << "moved back while running";
    EXPECT_EQ(Model().State(), QuestState::Running);
    // The restart is also written to storage, so the corrected start does not live only in memory.
    EXPECT_EQ(StoredStart(0), Now());
}

} // namespace
