/*
 * Opens the weekly race panel at chosen moments and checks how the player's own row, the
 * opponents' rows, the scroll position and the highlight come out. The standings depend on the
 * time and the player's score, so a test sets the clock first and opens the panel afterwards. What
 * the rows show is compared with the race model, and the scroll and highlight are checked after
 * the entry animation has had time to run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/DateTime.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/liveops/RaceTemplates.h"
#include "game/liveops/RankItem.h"
#include "game/liveops/UIWeeklyRace.h"
#include "game/liveops/WeeklyRaceModel.h"
#include "support/GameFixture.h"

namespace {

class RacePanelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RaceTemplates::Register();
        UIRootView::Create();
    }
    // Puts in a new fake clock that stands at this moment in January 2026. SetUp does not do this,
    // so it has to come before Open.
    void SetNow(int day, int hour, int minute = 0) {
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>(
            DateTime::FromParts(2026, 1, day, hour, minute, 0)->ticks()));
    }
    // The cast is unchecked and relies on the panel type being registered for this class. The
    // frame lets the panel update once before it is read.
    UIWeeklyRace& Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIWeeklyRace);
        Frames(1);
        return *static_cast<UIWeeklyRace*>(UIManager::Instance().GetPanel(UIPanelType::UIWeeklyRace));
    }
    static std::string Count(const RankItem* row) { return row->textLevelPassed->text(); }
};

// Saturday 09:00 with no level passed: the player is 26th and covers the last row.
TEST_F(RacePanelTest, APlayerBelowEveryoneCoversTheLastRowAndEveryOpponentKeepsItsScoreRow) {
    SetNow(3, 9);
    // Both values lie outside the pictures and wrap by 30: 999 = 33 * 30 + 9 gives avatar 9, and
    // -4 + 30 gives frame 26, so a negative value also ends up in range.
    UserLevelModel::Instance().SetAvatarIndex(999);
    UserLevelModel::Instance().SetFrameIndex(-4);
    UIWeeklyRace& race = Open();
    ASSERT_EQ(race.rankItems.size(), 26u);
    RankItem* own = race.userItemInScroll.Get();
    // The player's row hangs under the last list row, index 25, and so moves with the list when it
    // scrolls.
    EXPECT_EQ(own->gameObject()->parent(), race.rankItems[25]->gameObject());
    EXPECT_EQ(own->textRank->text(), "26");
    EXPECT_EQ(Count(own), "0");
    EXPECT_EQ(own->imageAvatar->sprite(), "rank_avatar_9") << "a stored choice past the pictures wraps into them";
    EXPECT_EQ(own->imageFrame->sprite(), "rank_frame_26");
    // Asked for the same moment and score as the panel, the model gives the expected numbers. The
    // player is in row 25, so rows 0 to 24 are all opponents, with ranks shown from 1.
    const std::vector<int> standings = WeeklyRaceModel::Instance().TopListAt(*DateTime::FromParts(2026, 1, 3, 9, 0, 0), 0);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(race.rankItems[static_cast<size_t>(i)]->textRank->text(), std::to_string(i + 1));
        EXPECT_EQ(Count(race.rankItems[static_cast<size_t>(i)].Get()), std::to_string(standings[static_cast<size_t>(i)]));
    }
    // For the last row the scroll begins at 0.3 and goes down to 0, the bottom of the list; 2.5 s
    // is enough for it to settle there.
    EXPECT_FLOAT_EQ(UIWeeklyRace::StartPosition(25), 0.3f);
    EXPECT_FLOAT_EQ(UIWeeklyRace::TargetPosition(25), 0);
    RunFor(2.5f);
    EXPECT_NEAR(race.scrollRect->verticalNormalizedPosition(), 0, 0.01f);
    EXPECT_FALSE(race.objUserTop3Effect->activeSelf());
}

// Sunday 00:30: everyone stands at 0, so the player leads and the top rows' entry lights it.
TEST_F(RacePanelTest, ALeadingPlayerFillsTheFirstRowAndGetsTheHighlight) {
    SetNow(4, 0, 30);
    UIWeeklyRace& race = Open();
    EXPECT_EQ(WeeklyRaceModel::Instance().userIndex, 0);
    // The separate player row is switched off, because list row 0 itself carries the player's
    // name.
    EXPECT_FALSE(race.userItemInScroll->gameObject()->activeSelf());
    EXPECT_EQ(race.rankItems[0]->texName->text(), UserLevelModel::Instance().Name());
    EXPECT_EQ(race.rankItems[1]->textRank->text(), "2");
    EXPECT_EQ(race.objUserTop3Effect->parent()->name(), UIWeeklyRace::kUserChild);
    // The highlight comes on during the entry, so it is checked after a second of frames and not
    // straight after opening.
    RunFor(1.0f);
    EXPECT_TRUE(race.objUserTop3Effect->activeSelf());
    EXPECT_NEAR(race.scrollRect->verticalNormalizedPosition(), 1, 0.01f);
}

} // namespace
