/*
 * Tests the expedition projects from offer to payout, first on ExpeditionModel and then through
 * the UIExpeditions panel. GenerateExpeditionItemList makes the offers, SelectExpedition starts
 * one and stores it in a file, and CollectExpedition pays once the game clock has passed its
 * duration. A single project can be under way, and it blocks other starts until it is collected.
 * Time is moved by writing to TimeManager's clock, and Restart resets the singletons so that the
 * state must come back from storage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ExpeditionItemController.h"
#include "game/mall/management/ExpeditionModel.h"
#include "game/mall/management/UIExpeditions.h"
#include "support/GameFixture.h"

namespace {

using R = ExpeditionRewardType;

// Values from 11 up are draws, settled only at payout: RandomCoins, for instance, is paid as
// UpTo20Coins or UpTo30Coins. Lower values name the reward itself. Adding or reordering enum
// entries can shift this limit.
bool IsCategory(R r) { return static_cast<int>(r) >= 11; }

class ExpeditionTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Needed before any project starts or is timed, since Advance and the time left both work
        // on this clock.
        TimeManager::CreatTimeManager();
    }
    static ExpeditionModel& Model() { return ExpeditionModel::Instance(); }
    // Moves the clock without running frames, so a panel notices only at its next frame. Negative
    // values set it back.
    static void Advance(double seconds) {
        TimeManager& clock = *TimeManager::Instance();
        clock.dateTime = clock.dateTime.AddTicks(engine::SecondsToTicks(seconds));
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    static int BoostItems(const std::string& key) { return engine::Prefs::Get().GetInt("booser_count_" + key, 0); }
    // The game starts again on what was stored.
    static void Restart() { SingletonRegistry::ResetAll(); TimeManager::CreatTimeManager(); }
};

TEST_F(ExpeditionTest, OffersFollowTheirKindsRules) {
    const auto offers = Model().GenerateExpeditionItemList();
    ASSERT_EQ(offers.size(), 1u) << "the first project ever is the short one";
    EXPECT_EQ(offers[0].type, ExpeditionItem::kCommon);
    EXPECT_FLOAT_EQ(offers[0].time, 310);
    EXPECT_EQ(offers[0].rewardItemList, (std::vector<R>{R::Booost10x5m, R::RandomCoins}));

    // A stored index above 0 ends the special case of the first project, so the normal rules for
    // the three kinds apply from here.
    engine::Prefs::Get().SetInt(ExpeditionModel::kIndexKey, 1);
    std::set<int> kinds;
    // Every seed gives a repeatable set of offers, and the trace names the seed that failed. The
    // many seeds let all three kinds turn up, which the last check requires.
    for (int seed = 0; seed < 2000; ++seed) {
        engine::Random::Seed(static_cast<std::uint32_t>(seed));
        for (const ExpeditionItem& o : Model().GenerateExpeditionItemList()) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " kind " + std::to_string(o.type));
            kinds.insert(o.type);
            const auto& r = o.rewardItemList;
            EXPECT_EQ(o.ticksStart, -1);
            // Kind 0 lasts 5 to 7 hours, kind 1 10 to 14 and kind 2 21 to 27, with the upper end
            // excluded.
            const float centre = o.type == 2 ? 86400 : (o.type == 1 ? 43200 : 21600);
            const float spread = o.type == 2 ? 10800 : (o.type == 1 ? 7200 : 3600);
            EXPECT_GE(o.time, centre - spread);
            EXPECT_LT(o.time, centre + spread);
            // Kind 0 has two rewards, kind 1 three and kind 2 four. This must be an ASSERT,
            // because the checks below index up to r[3].
            ASSERT_EQ(r.size(), static_cast<size_t>(o.type + 2));
            EXPECT_FALSE(IsCategory(r[0]));
            // The first reward is always a concrete one, and values 9 and 10 are reserved for kind
            // 2.
            EXPECT_LE(static_cast<int>(r[0]), o.type == 2 ? 10 : 8);
            if (o.type == 0) EXPECT_TRUE(IsCategory(r[1]));
            if (o.type == 1) EXPECT_TRUE(IsCategory(r[1]) && r[1] != R::RandomAll && r[2] == R::RandomAll);
            if (o.type == 2) {
                // The two middle draws must differ from each other, and RandomAll may stand only
                // in last place.
                EXPECT_TRUE(IsCategory(r[1]) && IsCategory(r[2]) && r[1] != r[2]);
                EXPECT_TRUE(r[1] != R::RandomAll && r[2] != R::RandomAll && r[3] == R::RandomAll);
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}

TEST_F(ExpeditionTest, ARunningOrWaitingProjectBlocksAnyOtherStart) {
    EXPECT_FALSE(Model().SelectExpedition(0)) << "no offers yet";
    Model().GenerateExpeditionItemList();
    EXPECT_FALSE(Model().SelectExpedition(1));
    EXPECT_FALSE(Model().SelectExpedition(-1));
    ASSERT_TRUE(Model().SelectExpedition(0));
    // The index moves on at the start of a project, not at its collection, and refused starts
    // leave it alone.
    EXPECT_EQ(Model().GetCurrentIndex(), 1);
    EXPECT_TRUE(engine::Files::Exists(ExpeditionModel::kFile));
    // New offers are made while the project runs, so the refusals below come from the project and
    // not from an empty list.
    Model().GenerateExpeditionItemList();
    EXPECT_FALSE(Model().SelectExpedition(0)) << "running";
    Advance(400);
    EXPECT_FALSE(Model().SelectExpedition(0)) << "waiting to be collected";
    EXPECT_EQ(Model().GetCurrentIndex(), 1);
}

TEST_F(ExpeditionTest, TimeLeftOnTheGameClock) {
    Model().GenerateExpeditionItemList();
    ASSERT_TRUE(Model().SelectExpedition(0));
    EXPECT_FLOAT_EQ(Model().GetCurrentExpedition()->GetLeftTime(), 310);
    Advance(100);
    EXPECT_NEAR(Model().GetCurrentExpedition()->GetLeftTime(), 210, 0.01);
    // The clock now stands 3500 seconds before the start, and the time left is held at the full
    // 310. The later step of 3810 lands exactly on 310 seconds after the start, where nothing is
    // left.
    Advance(-3600);
    EXPECT_FLOAT_EQ(Model().GetCurrentExpedition()->GetLeftTime(), 310) << "a clock set back reads as just started";
    Advance(3600 + 210);
    EXPECT_FLOAT_EQ(Model().GetCurrentExpedition()->GetLeftTime(), 0);
    // An offer that was never started has no start time and answers -1, which keeps it apart from
    // a finished project at 0.
    ExpeditionItem offer;
    EXPECT_FLOAT_EQ(offer.GetLeftTime(), -1);
}

TEST_F(ExpeditionTest, CollectingPaysOnceAndEndsTheProjectInTheSameStep) {
    Model().GenerateExpeditionItemList();
    ASSERT_TRUE(Model().SelectExpedition(0));
    EXPECT_FALSE(Model().CollectExpedition()) << "not done yet";
    // Exactly the duration is enough to be done.
    Advance(310);
    const int coins = Coins();
    const auto paid = Model().CollectExpedition();
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->size(), 2u);
    EXPECT_EQ((*paid)[0].type, R::Booost10x5m);
    EXPECT_EQ(BoostItems("BOOSTER_10X_BOOSTER_TIME_5M"), 1);
    const int n = (*paid)[1].coins;
    // The draw settles on one of two coin rewards, each paying from half its named amount up to
    // but not including the full amount. The ranges overlap, so the type has to be checked along
    // with the number.
    EXPECT_TRUE(((*paid)[1].type == R::UpTo20Coins && n >= 10 && n < 20) || ((*paid)[1].type == R::UpTo30Coins && n >= 15 && n < 30));
    EXPECT_EQ(Coins(), coins + n);
    EXPECT_FALSE(Model().currentList);
    EXPECT_FALSE(Model().GetCurrentExpedition());
    EXPECT_FALSE(Model().CollectExpedition()) << "a second tap pays nothing";

    // Restarted on what was stored, the project is still over and its file goes.
    Restart();
    // This read has to come before the file check, because loading the finished project is what
    // clears its file away.
    EXPECT_FALSE(Model().GetCurrentExpedition());
    EXPECT_FALSE(engine::Files::Exists(ExpeditionModel::kFile));
    EXPECT_EQ(Coins(), coins + n);
    Model().GenerateExpeditionItemList();
    // With the first project behind it, the model now offers one project of each kind instead of
    // the single short one.
    EXPECT_EQ(Model().currentList->size(), 3u);
    EXPECT_TRUE(Model().SelectExpedition(2));
}

TEST_F(ExpeditionTest, EveryRewardGrantsWhatItShows) {
    // An empty boostKey or a gearTree of -1 means the reward does not touch that store. Otherwise
    // gearTree indexes the trees array below, whose order is therefore fixed.
    struct Case { R reward; std::string boostKey; int gearTree; std::string text; };
    const Case cases[] = {
        {R::Cash30m, "BOOSTER_CASH30M_BOOSTER_TIME_NONE", -1, "30m Instant Cash Item"},
        {R::Cash1h, "BOOSTER_CASH1H_BOOSTER_TIME_NONE", -1, "1h Instant Cash Item"},
        {R::Boost2x1h, "BOOSTER_2X_BOOSTER_TIME_1H", -1, "2x income for 1h"},
        {R::Booost10x10m, "BOOSTER_10X_BOOSTER_TIME_10M", -1, "10x income for 10m"},
        {R::Booost20x5m, "BOOSTER_20X_BOOSTER_TIME_5M", -1, "20x income for 5m"},
        {R::GearGreen, "", 0, "1 Skillpoints"},
        {R::GeerRed, "", 2, "1 Fire Skillpoints"},
    };
    const char* trees[] = {"Green", "Blue", "Red"};
    for (const Case& c : cases) {
        SCOPED_TRACE(ExpeditionModel::ContentText({c.reward, 0}));
        FreshProcess();
        // Grant returns what it paid, and ContentText makes the shown text from that same value,
        // so both sides of the promise are checked on one result.
        const ExpeditionModel::Reward paid = ExpeditionModel::Grant(c.reward);
        EXPECT_EQ(paid.type, c.reward);
        if (!c.boostKey.empty()) EXPECT_EQ(BoostItems(c.boostKey), 1);
        if (c.gearTree >= 0) EXPECT_EQ(engine::Prefs::Get().GetInt(std::string("reseach_gear") + trees[c.gearTree]), 1);
        EXPECT_EQ(ExpeditionModel::ContentText(paid), c.text);
    }
}

TEST_F(ExpeditionTest, UnreadableProjectFileIsKeptAside) {
    // The length is given because the bytes begin with a zero, at which a string built from the
    // bare literal would end.
    engine::Files::WriteAtomic(ExpeditionModel::kFile, std::string("\x00\x01junk", 6));
    EXPECT_FALSE(Model().GetCurrentExpedition());
    EXPECT_TRUE(Logged("currentExpeditionItem"));
    EXPECT_FALSE(engine::Files::Exists(ExpeditionModel::kFile));
    Model().GenerateExpeditionItemList();
    EXPECT_TRUE(Model().SelectExpedition(0));
}

// Adds the open panel to the model tests. The panel type has to be registered and the UI root
// created before OpenPanel, and one frame lets the panel set itself up.
class ExpeditionPanelTest : public ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        UIExpeditions::Register();
        engine::GameObject::Create(UIManager::kRootName);
        UIManager::Instance().OpenPanel(UIPanelType::UIExpeditions);
        Frames(1);
    }
    static UIExpeditions& Panel() { return *UIExpeditions::Instance(); }
};

TEST_F(ExpeditionPanelTest, ProjectRunsToDoneInTheViewAndIsCollectedOnce) {
    EXPECT_TRUE(Panel().selectView.Get()->activeSelf());
    Panel().OnButtonSelectExpeditionTaped();
    Panel().OnButtonStartTaped(0);
    EXPECT_TRUE(Panel().runningView.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().runningView.Get()->buttonCollect.Get()->interactable());
    Advance(310);
    // The view learns of the finished project only when a frame runs.
    Frames(1);
    EXPECT_TRUE(Panel().runningView.Get()->buttonCollect.Get()->interactable()) << "done within a frame";
    EXPECT_EQ(Panel().runningView.Get()->textTime.Get()->text(), "Done");

    const int coins = Coins();
    Panel().OnButtonCollectTaped();
    // The coin amount is random, so the payout is measured and compared later. It is at least 10,
    // the lower end of the smaller coin reward.
    const int paid = Coins() - coins;
    EXPECT_GE(paid, 10);
    // A second tap, the end of the close animation and seven more seconds are all chances for a
    // late payout, and none may add coins or a second booster.
    Panel().OnButtonCollectTaped();
    Panel().OnCloseAnimationFinshied();
    RunFor(7);
    EXPECT_EQ(Coins(), coins + paid) << "closing or tapping again pays nothing more";
    EXPECT_EQ(BoostItems("BOOSTER_10X_BOOSTER_TIME_5M"), 1);
}

} // namespace
