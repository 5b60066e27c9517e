// The switched-off ladder: its window still starts at a trigger level and runs out on the game
// clock, but nothing else of it acts.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/UIUpToTheSky.h"
#include "game/liveops/UpToTheSkyModel.h"
#include "support/GameFixture.h"

namespace {

class UpToTheSkyTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TimeManager::CreatTimeManager();
    }
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static void Pass(double seconds) { Clock().dateTime = Clock().dateTime.AddSeconds(seconds); }
    // The highest open level rises to `level` after a first win.
    static void Reach(int level) {
        // The model has to exist before the event is invoked, or nothing of it would be there to
        // react to the new level.
        UpToTheSkyModel::Instance();
        LevelDataManager::Instance().SetOpenLevelsCount(level);
        LevelDataManager::actionOpenLevelChanged.Invoke();
    }
};

TEST_F(UpToTheSkyTest, ReachingATriggerLevelStartsASixtyHourWindowAtStepZero) {
    Reach(521);
    UpToTheSkyModel& sky = UpToTheSkyModel::Instance();
    // The stored mark is kept per trigger level and records that this level has started its
    // window.
    EXPECT_EQ(engine::Prefs::Get().GetInt("up_to_sky_has_popup521"), 1);
    EXPECT_EQ(sky.Index(), 0);
    Pass(1);
    EXPECT_EQ(sky.GetLeftTime(), 215999);
    // 1 + 215998 = 215999 s have passed, so one second of the 216000 is left; the next one ends
    // the window.
    Pass(215998);
    EXPECT_EQ(sky.GetLeftTime(), 1);
    Pass(1);
    EXPECT_EQ(sky.GetLeftTime(), 0) << "over exactly 60 hours after the start";
    EXPECT_FALSE(sky.IsValid());
}

TEST_F(UpToTheSkyTest, ATriggerReachedDuringAWindowIsSkippedForGood) {
    Reach(521);
    Pass(100);
    // 556 is a trigger level too, but the window from 521 is still running. Its mark stays unset
    // and the countdown goes on from the first start, 100 s ago.
    Reach(556);
    EXPECT_EQ(engine::Prefs::Get().GetInt("up_to_sky_has_popup556"), 0);
    EXPECT_EQ(UpToTheSkyModel::Instance().GetLeftTime(), 216000 - 100);
    // Ends the first window, so the zero below cannot come from one that is still running. The
    // open level is then 557, which is past 556 and no trigger itself.
    Pass(216000);
    Reach(557);
    EXPECT_EQ(UpToTheSkyModel::Instance().GetLeftTime(), 0) << "556 is passed and never comes back";
}

TEST_F(UpToTheSkyTest, OnlyTheExactTriggerLevelStartsAWindow) {
    // 520 and 522 lie on either side of the trigger 521, so neither coming close nor jumping past
    // it is enough. An index of -1 means no window has started.
    for (int level : {260, 520, 522}) {
        Reach(level);
        EXPECT_EQ(UpToTheSkyModel::Instance().GetLeftTime(), 0) << level;
    }
    EXPECT_EQ(UpToTheSkyModel::Instance().Index(), -1);
}

TEST_F(UpToTheSkyTest, AStartAheadOfTheClockReadsAsMinusOne) {
    Reach(610);
    // Sets the clock to 10 s before the stored start. The result is -1 and not 0, which keeps this
    // case apart from a window that has run out.
    Pass(-10);
    EXPECT_EQ(UpToTheSkyModel::Instance().GetLeftTime(), -1);
}

TEST_F(UpToTheSkyTest, TheHomeQueueNeverOpensThePanelAndLevelResultsChangeNothing) {
    // A window must be running here; without one, a refusal to open the panel would prove nothing.
    Reach(670);
    EXPECT_FALSE(UIUpToTheSky::TryToShow());
    UpToTheSkyModel::Instance().NotifyLevelPass(true);
    EXPECT_EQ(UpToTheSkyModel::Instance().Index(), 0);
}

} // namespace
