/*
 * Checks the counters behind the level-pass chests and the daily count, on a fake clock that the
 * tests set by hand. A win raises three counters together; a chest empties only its own, while a
 * new day resets the daily count and the collected mark but leaves the chest counters alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "support/GameFixture.h"

namespace {

class PassLevelsModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
    }
    static QuestPassLevelsModel& Model() { return QuestPassLevelsModel::Instance(); }
    static void Win() {
        Model().SetIndexLevels(Model().IndexLevels() + 1);
        Model().SetPassLevels3(Model().PassLevels3() + 1);
        Model().SetPassLevels10(Model().PassLevels10() + 1);
    }
    // 2024-01-01 at this time of day.
    void At(int hour, int minute, int second) {
        // Hours outside 0 to 23 reach other days: 24 is the next midnight, and -20 is 04:00 on the
        // day before.
        clock->Set(engine::FakeDeviceClock::kDefaultNow + (hour * 3600 + minute * 60 + second) * engine::kTicksPerSecond);
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(PassLevelsModelTest, AFullCounterOpensItsChestOnceAndWinsPastTheGoalAreNotCarried) {
    EXPECT_FALSE(Model().Collect(3));
    for (int i = 0; i < 12; ++i) Win();
    EXPECT_TRUE(Model().AnyReady());
    EXPECT_TRUE(Model().Collect(10));
    EXPECT_EQ(Model().PassLevels10(), 0);
    EXPECT_FALSE(Model().Collect(10)) << "a second tap opens nothing";
    EXPECT_EQ(Model().PassLevels3(), 12);
    // Twelve wins are four times this goal, yet one chest uses them all up; a remainder of 9 would
    // leave AnyReady true.
    EXPECT_TRUE(Model().Collect(3));
    EXPECT_FALSE(Model().AnyReady());
}

TEST_F(PassLevelsModelTest, TheDailyCountStartsOverAtMidnightAndAClockMovedBackStaysToday) {
    At(23, 59, 30);
    EXPECT_EQ(Model().GetDailyLeftTime(), 30);
    Win();
    Win();
    EXPECT_EQ(Model().IndexLevels(), 2);
    At(24, 0, 5);
    Win();
    EXPECT_EQ(Model().IndexLevels(), 1) << "0 at the day change, plus the win";
    EXPECT_EQ(Model().PassLevels3(), 3) << "the counters keep across days";
    Model().SetCollected();
    EXPECT_TRUE(Model().IsCollected());
    // The mark was set on 2 January and the clock now reads 31 December. An earlier date does not
    // count as a new day, so the mark stays until a later one comes.
    At(-20, 0, 0);
    EXPECT_TRUE(Model().IsSameDay());
    EXPECT_TRUE(Model().IsCollected());
    At(48, 0, 0);
    EXPECT_FALSE(Model().IsCollected());
}

} // namespace
