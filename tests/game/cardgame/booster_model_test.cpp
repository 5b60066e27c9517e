/*
 * Exercises a booster's counts, unlimited time, unlock level and notice flags, comparing the
 * model's answers with what it stores in Prefs. The fixture subscribes to the model's two events
 * and counts them, so a test can tell a silent change from an announced one. Time comes from a
 * fake clock that moves only when a test advances it, and unlocking is steered through the number
 * of open levels in LevelDataManager.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "support/GameFixture.h"

namespace {

class BoosterModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
        model().OnChangeBoosterType.Add(engine::noOwner, [this] { ++selectionEvents; });
        model().actionAddCountOrTime.Add(engine::noOwner, [this] { ++receivedEvents; });
    }
    static BoosterModel& model() { return BoosterModel::Instance(); }
    static int Stored(const char* prefix, const char* name) {
        // The default of -1 tells a key that was never written from a stored 0.
        return engine::Prefs::Get().GetInt(std::string(prefix) + name, -1);
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
    int selectionEvents = 0;
    int receivedEvents = 0;
};

TEST_F(BoosterModelTest, CountsNeverGoBelowZeroAndBonusGrantsAreAnnounced) {
    EXPECT_FALSE(model().ChangeCount(BoosterType::Wild, -1, false));
    EXPECT_EQ(Stored(BoosterModel::kCountKey, "Wild"), -1) << "a refused spend stores nothing";

    EXPECT_TRUE(model().ChangeCount(BoosterType::Fireworks, 1, false));
    EXPECT_EQ(receivedEvents, 0) << "a purchase is no bonus";
    EXPECT_TRUE(model().ChangeCount(BoosterType::Fireworks, 1, true));
    EXPECT_EQ(receivedEvents, 1);
    EXPECT_EQ(Stored(BoosterModel::kNewAddKey, "Fireworks"), 1);
    EXPECT_EQ(model().GetCount(BoosterType::Fireworks), 2);
    // The count is 2 here, so adding the largest int would overflow; the call must return false
    // and leave the 2 alone.
    EXPECT_FALSE(model().ChangeCount(BoosterType::Fireworks, std::numeric_limits<int>::max(), false));
    EXPECT_EQ(model().GetCount(BoosterType::Fireworks), 2) << "a count that would wrap round is refused";

    model().ChangeCount(BoosterType::Turnover, 1, false);
    model().SetChecked(BoosterType::Turnover, true);
    // The grant and the selection above may raise this event too. Starting again from 0 leaves
    // just the one caused by the spend.
    selectionEvents = 0;
    // The bonus flag is set on purpose: with a negative amount it must not announce anything, so
    // receivedEvents stays at the 1 from the Fireworks bonus.
    EXPECT_TRUE(model().ChangeCount(BoosterType::Turnover, -1, true));
    EXPECT_FALSE(model().IsChecked(BoosterType::Turnover)) << "the last one spent clears the selection";
    EXPECT_EQ(selectionEvents, 1);
    EXPECT_EQ(receivedEvents, 1) << "spending announces nothing";
}

TEST_F(BoosterModelTest, UnlimitedUseCountsFromNowOrFromARunningEnd) {
    EXPECT_EQ(model().GetUnlimitedLeftTime(BoosterType::Turnover), 0);
    model().AddUnlimitedTime(BoosterType::Turnover, 3600);
    // The first hour is still running, so the second is added to its end: 3600 + 3600 = 7200.
    model().AddUnlimitedTime(BoosterType::Turnover, 3600);
    EXPECT_EQ(model().GetUnlimitedLeftTime(BoosterType::Turnover), 7200);
    clock->Advance(7199.5);
    // Half a second is left of the 7200, which truncates to 0 although the end has not been
    // reached.
    EXPECT_EQ(model().GetUnlimitedLeftTime(BoosterType::Turnover), 0) << "whole seconds, truncated";
    clock->Advance(10);
    // The old end now lies 9.5 seconds back. Adding to it would leave about 50 seconds, while
    // counting from now gives the full 60.
    model().AddUnlimitedTime(BoosterType::Turnover, 60);
    EXPECT_EQ(model().GetUnlimitedLeftTime(BoosterType::Turnover), 60) << "an expired end counts from now";
}

// Each booster unlocks once the level of its number is won; its gift and price come with it.
TEST_F(BoosterModelTest, EachBoosterHasItsUnlockLevelGiftAndPrice) {
    struct Row {
        BoosterType type;
        int unlock, free, price;
    };
    const Row rows[] = {
        {BoosterType::Turnover, 3, 3, 100}, {BoosterType::Add3Cards, 8, 3, 100}, {BoosterType::AddJoker, 19, 3, 100},
        {BoosterType::Wild, 6, 2, 180},     {BoosterType::Fireworks, 16, 1, 580}, {BoosterType::Undo, 1, 3, 100},
        {BoosterType::Add5Cards, 1, 3, 180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(BoosterTypeName(r.type)));
        LevelDataManager::Instance().SetOpenLevelsCount(r.unlock);
        // Boosters with unlock level 1 may be open from the start, so the extra condition leaves
        // them out of this check. For Turnover, level 3, it means locked with 3 levels open and
        // unlocked with 4.
        EXPECT_FALSE(model().IsUnLocked(r.type) && r.unlock > 1) << "its level open but not won";
        LevelDataManager::Instance().SetOpenLevelsCount(r.unlock + 1);
        EXPECT_TRUE(model().IsUnLocked(r.type));
        EXPECT_EQ(BoosterModel::GetFreeCount(r.type), r.free);
        EXPECT_EQ(BoosterModel::GetPrice(r.type), r.price);
        EXPECT_EQ(BoosterModel::GetValuationType(r.type), 0) << "paid in coins";
    }
}

TEST_F(BoosterModelTest, TipAndNewAddedFlagsAreStoredAndTipsAnnounced) {
    model().SetShowTips(BoosterType::Wild, true);
    EXPECT_TRUE(model().IsShowTips(BoosterType::Wild));
    // A tip change raises the same event as a change of selection, hence this counter.
    EXPECT_EQ(selectionEvents, 1);
    EXPECT_TRUE(Logged("SetShowTips true"));
    model().SetShowTips(BoosterType::Wild, false);
    EXPECT_FALSE(model().IsShowTips(BoosterType::Wild));

    // Unlimited time counts as received, just like a bonus grant, and sets the new-added flag.
    model().AddUnlimitedTime(BoosterType::Add3Cards, 60);
    EXPECT_TRUE(model().IsBoosterNewAdded(BoosterType::Add3Cards));
    EXPECT_FALSE(model().IsBoosterNewAdded(BoosterType::Undo));
    model().SetBoosterNewAddedRead(BoosterType::Add3Cards);
    EXPECT_FALSE(model().IsBoosterNewAdded(BoosterType::Add3Cards));
    // Reading the notice writes 0 and keeps the key; a removed key would give -1.
    EXPECT_EQ(Stored(BoosterModel::kNewAddKey, "Add3Cards"), 0);
}

TEST_F(BoosterModelTest, UnlockedOnceItsLevelIsWon) {
    LevelDataManager::Instance().SetOpenLevelsCount(4);
    EXPECT_TRUE(model().IsUnLocked(BoosterType::Turnover));
    EXPECT_TRUE(model().IsUnLocked(BoosterType::Undo));
    EXPECT_FALSE(model().IsUnLocked(BoosterType::Wild));
    // Count is the number past the last booster. Asking about it must give locked and a count of
    // 0.
    EXPECT_FALSE(model().IsUnLocked(BoosterType::Count)) << "no booster";
    EXPECT_EQ(model().GetCount(BoosterType::Count), 0);
}

// Each unlock panel is due once, highest booster first; those open from the start have none.
TEST_F(BoosterModelTest, NewBoosterPanelsComeHighestFirstAndOnceEach) {
    LevelDataManager::Instance().SetOpenLevelsCount(4);
    // The result is the booster's number, 0 for Turnover, and -1 when none is due. Undo is
    // unlocked here as well but has no panel, so it never turns up.
    EXPECT_EQ(model().GetNewBooster(), 0);
    model().SetNewShowed(BoosterType::Turnover);
    EXPECT_EQ(model().GetNewBooster(), -1);

    LevelDataManager::Instance().SetOpenLevelsCount(19);
    EXPECT_FALSE(model().HasNewShowed(BoosterType::AddJoker)) << "its level 19 is open but not won";
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    // Turnover was marked as shown above, so the list stops at 1 and does not reach 0.
    for (const int expected : {4, 3, 2, 1, -1}) {
        EXPECT_EQ(model().GetNewBooster(), expected);
        // The last round returns -1, which is no booster and must not be marked.
        if (expected >= 0) model().SetNewShowed(static_cast<BoosterType>(expected));
    }
}

} // namespace
