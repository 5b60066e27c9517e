// The tables behind the level end: the per-level points, the blue gems of each star, the steps
// of a count-up and the batches the pouring into the shelves is made of.
#include <gtest/gtest.h>

#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/PointsModel.h"
#include "support/GameFixture.h"

namespace {


// Most rows sit on either side of a band edge, such as 5 and 6 for the time points. Win points do
// not rise steadily: level 20 gives 1100, level 26 is back at 1000, and level 150 falls from 1900
// to 1600.
TEST(PointsModelTest, WinAndTimePointsFollowTheirLevelBands) {
    struct Case {
        int level, win, time;
    };
    for (const Case c : {Case{1, 1000, 500}, Case{2, 1000, 500}, Case{3, 1000, 600}, Case{5, 1000, 600},
                         Case{6, 1000, 700}, Case{19, 1000, 700}, Case{20, 1100, 700}, Case{26, 1000, 700},
                         Case{27, 1100, 700}, Case{30, 1100, 700}, Case{31, 1100, 800}, Case{39, 1200, 800},
                         Case{80, 1300, 900}, Case{121, 1900, 900}, Case{149, 1900, 900}, Case{150, 1600, 900},
                         Case{170, 1600, 1000}, Case{261, 1700, 1000}, Case{262, 1800, 1000}, Case{371, 2000, 1000},
                         Case{500, 2000, 1000}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PointsModel::GetWinPoints(c.level), c.win);
        EXPECT_EQ(PointsModel::GetTimePoints(c.level), c.time);
        EXPECT_EQ(PointsModel::GetItemPoints(c.level), 10);
    }
    EXPECT_EQ(PointsModel::GetLimitedTime(1), 42);
    EXPECT_EQ(PointsModel::GetLimitedTime(500), 530);
}

// Needs the game fixture because it reads the log; the other tests here call plain static
// functions.
class PointsModelOutside : public qvtest::GameFixture {};

TEST_F(PointsModelOutside, ALevelOutsideTheTableReadsTheNearestRowAndSaysSo) {
    // Level 0 reads the row of level 1, and 501 the row of level 500, so a bad level still yields
    // usable points.
    EXPECT_EQ(PointsModel::GetWinPoints(0), 1000);
    EXPECT_EQ(PointsModel::GetWinPoints(501), 2000);
    EXPECT_TRUE(Logged("PointsModel has no level 501"));
}

TEST(StarGemsTest, EachStarPaysByTheOpenLevels) {
    struct Case {
        int star, open, gems;
    };
    // The amounts change at 10 and 50 open levels, so 9, 10, 49 and 50 pin both edges.
    for (const Case c : {Case{1, 1, 1}, Case{2, 9, 2}, Case{3, 9, 3}, Case{1, 10, 2}, Case{2, 30, 5},
                         Case{3, 49, 8}, Case{1, 50, 3}, Case{2, 50, 9}, Case{3, 260, 12}}) {
        SCOPED_TRACE(testing::Message() << "star " << c.star << ", " << c.open << " open");
        EXPECT_EQ(GameEndWinPoints::StarGems(c.star, c.open), c.gems);
    }
    // A first win of level 20 with three stars and 30 open levels.
    EXPECT_EQ(GameEndWinPoints::StarGems(1, 30) + GameEndWinPoints::StarGems(2, 30) + GameEndWinPoints::StarGems(3, 30), 15);
}

// The steps a count-up to `total` takes, as the line counts them.
int Steps(int total) {
    const int step = GameEndWinPoints::CountUpStep(total);
    int counted = 0, steps = 0;
    // The loop body runs at least once, so a total of 0 still takes one step. The last step is cut
    // to what remains: 1000 goes in 19 steps of 52 and one of 12.
    do {
        counted += std::min(step, total - counted);
        ++steps;
    } while (counted < total);
    EXPECT_EQ(counted, total);
    return steps;
}

// The step is the total divided by 19, rounded down and at least 1. The longest count is therefore
// 37, in steps of 1; at 38 the step becomes 2 and the count drops to 19.
TEST(CountUpTest, EveryTotalEndsCountedInAtMost37Steps) {
    struct Case {
        int total, step, steps;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{18, 1, 18}, Case{19, 1, 19}, Case{37, 1, 37},
                         Case{38, 2, 19}, Case{100, 5, 20}, Case{1000, 52, 20}, Case{1900, 100, 19},
                         Case{2000, 105, 20}, Case{999999, 52631, 20}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(GameEndWinPoints::CountUpStep(c.total), c.step);
        EXPECT_EQ(Steps(c.total), c.steps);
    }
}

} // namespace
