// The player's rank: experience through the table, the avatars and frames it opens, and the
// rank-ups waiting to be claimed.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "support/GameFixture.h"

namespace {

class RankModelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The counters record how often the model reports a change, which the resulting level and
        // experience alone would not show.
        model().acionLevelChanged.Add(engine::noOwner, [this] { ++levelEvents; });
        model().acionExpChanged.Add(engine::noOwner, [this] { ++expEvents; });
    }
    // Looked up on each call, as the tests reset the singletons and a kept reference would point
    // at the old model.
    static UserLevelModel& model() { return UserLevelModel::Instance(); }
    int levelEvents = 0;
    int expEvents = 0;
};

TEST_F(RankModelTest, ANewPlayerIsRankOneAndSevenStarsRaiseIt) {
    EXPECT_EQ(model().level, 0);
    EXPECT_EQ(model().currentExp, 0);
    EXPECT_EQ(model().Name(), "Player");
    // One point at a time gives 56 experience events but a single level event, at the last point,
    // when the full 56 is used up and the remainder is 0.
    for (int i = 0; i < 56; ++i) model().AddExp(1);
    EXPECT_EQ(model().level, 1);
    EXPECT_EQ(model().currentExp, 0);
    EXPECT_EQ(levelEvents, 1);
    EXPECT_EQ(expEvents, 56);
    EXPECT_EQ(model().UnclaimedRankUps(), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt(UserLevelModel::kLevelKey), 1);
}

TEST_F(RankModelTest, GainsCarryOverLevelsAndAreReadBackOnTheNextStart) {
    struct Case {
        // Expected state after one gain: 200 pays 56 and then 100, leaving 44 at level 2 after two
        // level events.
        int gain, level, exp, events;
    };
    // From a new player: 56 to leave level 0, 100 to leave level 1, 150 to leave level 2.
    for (const Case c : {Case{55, 0, 55, 0}, Case{56, 1, 0, 1}, Case{156, 2, 0, 2}, Case{200, 2, 44, 2},
                         Case{306, 3, 0, 3}}) {
        SCOPED_TRACE(c.gain);
        // Each row begins as a new player; otherwise the stored progress of the row before would
        // be added in.
        FreshProcess();
        levelEvents = 0;
        // Added again because the listener from SetUp does not carry over to the fresh model.
        model().acionLevelChanged.Add(engine::noOwner, [this] { ++levelEvents; });
        model().AddExp(c.gain);
        EXPECT_EQ(model().level, c.level);
        EXPECT_EQ(model().currentExp, c.exp);
        EXPECT_EQ(levelEvents, c.events);
        // The bar is the share of the current level's own cost, so 44 at level 2 gives 44 / 150.
        EXPECT_FLOAT_EQ(model().per, static_cast<float>(c.exp) / UserLevelModel::levelExp[c.level]);
        // Drops the models but keeps the preferences, so the values below must come from storage.
        SingletonRegistry::ResetAll();
        EXPECT_EQ(model().level, c.level) << "read back";
        EXPECT_EQ(model().currentExp, c.exp);
    }
}

TEST_F(RankModelTest, TheTopRankFillsItsBarAndStays) {
    // Stored before the reset, so the next model created starts at level 98.
    engine::Prefs::Get().SetInt(UserLevelModel::kLevelKey, 98);
    SingletonRegistry::ResetAll();
    // 969000 leaves level 98 and the other 1000 stays as experience on the top level.
    model().AddExp(969000 + 1000);
    EXPECT_EQ(model().level, UserLevelModel::kTopLevel);
    EXPECT_EQ(model().currentExp, 1000);
    model().AddExp(10'000'000);
    EXPECT_EQ(model().level, UserLevelModel::kTopLevel) << "no entry past the table is read";
    // A surplus is cut to the last table entry, which keeps the bar at exactly 1.
    EXPECT_EQ(model().currentExp, UserLevelModel::levelExp[UserLevelModel::kTopLevel]);
    EXPECT_FLOAT_EQ(model().per, 1.0f);

    engine::Prefs::Get().SetInt(UserLevelModel::kLevelKey, 100);
    SingletonRegistry::ResetAll();
    EXPECT_EQ(model().level, UserLevelModel::kTopLevel) << "a stored level past the table is brought back";
    EXPECT_TRUE(Logged("user_level 100 out of range"));
}

TEST_F(RankModelTest, RanksOpenAvatarsOneByOneAndFramesEveryFifth) {
    struct Case {
        int level, lastAvatar, lastFrame;
    };
    // The last open frame is (level + 1) / 5 rounded down: level 3 gives 0, level 4 gives 1, level
    // 99 gives 20.
    for (const Case c : {Case{0, 0, 0}, Case{3, 3, 0}, Case{4, 4, 1}, Case{8, 8, 1}, Case{9, 9, 2}, Case{99, 99, 20}}) {
        SCOPED_TRACE(c.level);
        model().level = c.level;
        EXPECT_TRUE(model().IsAvatarOpen(c.lastAvatar));
        EXPECT_FALSE(model().IsAvatarOpen(c.lastAvatar + 1));
        EXPECT_TRUE(model().IsFrameOpen(c.lastFrame));
        EXPECT_FALSE(model().IsFrameOpen(c.lastFrame + 1));
    }
}

TEST_F(RankModelTest, EachRankUpIsClaimedOnce) {
    // One gain crosses two levels, so two claims succeed and the third is refused.
    model().AddExp(56 + 100);
    EXPECT_EQ(model().UnclaimedRankUps(), 2);
    EXPECT_TRUE(model().ClaimRankUp());
    EXPECT_TRUE(model().ClaimRankUp());
    EXPECT_FALSE(model().ClaimRankUp());
    EXPECT_EQ(model().UnclaimedRankUps(), 0);
}

} // namespace
