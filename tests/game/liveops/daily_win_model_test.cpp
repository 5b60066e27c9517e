// The daily win's stickers: which wins earn one, when a card is emptied, and the claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/liveops/DailyWinModel.h"
#include "DailyClockFixture.h"

namespace {

class DailyWinModelTest : public qvtest::DailyClockFixture {
protected:
    void SetUp() override {
        DailyClockFixture::SetUp();
        Start(At(2025, 3, 10));
    }
    // A start of the game at `when`, the server time already in.
    void Start(const DateTime& when) {
        OpenLevels(11);
        ServerTimeArrives(when);
    }
    static DailyWinModel& Model() { return DailyWinModel::Instance(); }
    // The level hook after a won level.
    static void Win() {
        if (!Model().IsFirstWin()) Model().SetFirstWin(true);
    }
    // The board opened by the home queue.
    static int Visit() { return Model().IsDailyFirstWin() ? Model().AddDailyWinCount() : -1; }
    // A card of `n` stickers, the last one yesterday.
    static void SetCount(int n) {
        Model().SetDailyWineTime(GameClock::Now().AddSeconds(-86400));
        engine::Prefs::Get().SetInt(DailyWinModel::kCountKey, n);
    }
};

TEST_F(DailyWinModelTest, Stickers) {
    // Steps: 'W' a win, 'H' a visit of the home map, 'N' the clock to the next day's noon,
    // 'Y' to the next new year, 'R' a restart of the game.
    struct Case {
        const char* name;
        int startCount;
        std::string steps;
        int count;
    };
    const Case cases[] = {
        {"one win, one sticker", 0, "WH", 1},
        {"two wins a day earn one", 0, "WHWH", 1},
        {"two wins before going home earn one", 0, "WWH", 1},
        {"a win a day for three days", 0, "WHNWHNWH", 3},
        {"a day without a win earns nothing, the game left running", 0, "WHWNH", 1},
        {"an earlier win, not taken home, is not for the next day", 0, "WNH", 0},
        {"a win keeps its sticker across a restart that day", 0, "WRH", 1},
        {"a full card takes no seventh sticker", 6, "WH", 6},
        {"a full card survives a new year", 5, "WHYWHR", 6},
        {"a new year empties a card that is not full", 3, "WHYWH", 1},
        {"a new year start empties a card that is not full", 3, "WHYR", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        Start(At(2025, 3, 10));
        SetCount(c.startCount);
        DateTime now = At(2025, 3, 10);
        for (char step : c.steps) {
            switch (step) {
            case 'W': Win(); break;
            case 'H': Visit(); break;
            case 'N': now = now.date().AddSeconds(36 * 3600); SetClock(now); break;
            case 'Y': now = At(now.year() + 1, 1, 1, 9); SetClock(now); break;
            case 'R':
                Restart();
                Start(now);
                break;
            }
        }
        EXPECT_EQ(Model().GetFirsrtWinCount(), c.count);
    }
}

TEST_F(DailyWinModelTest, TheStickerGoesToTheNextSlotAndMarksToday) {
    SetCount(2);
    Win();
    EXPECT_FALSE(Model().IsCollectSticker());
    EXPECT_EQ(Visit(), 2);
    EXPECT_TRUE(Model().IsCollectSticker());
    EXPECT_EQ(Model().AddDailyWinCount(), -1) << "a second add the same day";
    EXPECT_EQ(Model().GetFirsrtWinCount(), 3);
}

TEST_F(DailyWinModelTest, TheClaimedRewardWaitsForTheBoxAndPaysOnce) {
    EXPECT_FALSE(Model().ClaimCard()) << "a card that is not full";
    SetCount(6);
    EXPECT_TRUE(Model().ClaimCard());
    EXPECT_EQ(Model().GetFirsrtWinCount(), 0);
    Restart(); // the box never reached its claim
    Start(At(2025, 3, 10));
    EXPECT_TRUE(Model().HasPendingReward());
    EXPECT_EQ(Boosters(), "0 0 0 0 0 0 0 | 0");
    EXPECT_TRUE(Model().GrantReward());
    EXPECT_FALSE(Model().GrantReward());
    EXPECT_EQ(Boosters(), "0 1 0 1 1 0 0 | 60");
}

TEST_F(DailyWinModelTest, ASecondFullCardWaitsWhileTheFirstRewardIsPending) {
    SetCount(6);
    ASSERT_TRUE(Model().ClaimCard());
    SetCount(6);
    EXPECT_TRUE(Model().ClaimCard());
    EXPECT_EQ(Model().GetFirsrtWinCount(), 6);
    EXPECT_TRUE(Model().GrantReward());
    EXPECT_TRUE(Model().ClaimCard());
    EXPECT_EQ(Model().GetFirsrtWinCount(), 0);
}

TEST_F(DailyWinModelTest, OffBelowElevenLevelsOrWithoutTheServerTime) {
    OpenLevels(10);
    Model().SetFirstWin(true);
    EXPECT_FALSE(Model().IsFirstWin()) << "not stored while off";
    OpenLevels(11);
    EXPECT_TRUE(Model().IsValid());
    FreshProcess();
    OpenLevels(11);
    EXPECT_FALSE(Model().IsValid());
}

} // namespace
