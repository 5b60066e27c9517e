// The panels of the daily login, the daily win and the reward box over their models: what they
// show, and that their buttons pay once whatever is tapped twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyRewardTemplates.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/Rewards.h"
#include "game/liveops/UIDailyLogin.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UIRewardsOpen.h"
#include "DailyClockFixture.h"

namespace {

using Login = RovuvazodOdudiRuzo::UIDailyLogin;

class DailyPanelsTest : public qvtest::DailyClockFixture {
protected:
    // Twelve open levels pass the gates of both the daily login, which opens at 7, and the daily
    // win, which opens at 11. The server time must be in as well, since neither model moves on
    // without it.
    void SetUp() override {
        DailyClockFixture::SetUp();
        LivesTemplates::Register();
        DailyRewardTemplates::Register();
        OpenLevels(12);
        ServerTimeArrives(At(2025, 3, 10, 9));
    }
    // The cast is unchecked, so T must be the class that belongs to the given panel type.
    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        return static_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    // An empty reference counts as not shown, and so does an active object under a hidden parent.
    static bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj.Get() && obj->activeInHierarchy(); }
    // The assertion ends only this helper when it fails; the calling test carries on with its next
    // line.
    static void Press(const engine::Ref<engine::GameObject>& obj) {
        ASSERT_TRUE(Shown(obj));
        obj->GetComponent<engine::Button>()->Press();
    }
    // Lists zero-based slots in rising order. It reads each sticker's own flag, whatever the state
    // of its parents.
    static std::vector<int> StickersShown(const UIDailyWin& board) {
        std::vector<int> on;
        for (int i = 0; i < UIDailyWin::kSlots; ++i)
            if (board.DailyWinCounts[static_cast<size_t>(i)]->gameObject()->activeSelf()) on.push_back(i);
        return on;
    }
};

TEST_F(DailyPanelsTest, TheCalendarOpensTodaysBoxAndItsCollectPaysOnce) {
    auto* calendar = Open<Login>(UIPanelType::UIDailyLoginSolitaire);
    ASSERT_NE(calendar, nullptr);
    // The calendar stands at day 1, so index 0 reads "Today" and the others are named by index +
    // 1.
    EXPECT_EQ(calendar->daysText[0]->text(), "Today");
    EXPECT_EQ(calendar->daysText[2]->text(), "Day 3");
    EXPECT_FALSE(Shown(calendar->bttonClose));
    EXPECT_FALSE(Shown(calendar->collectBtn)) << "not before the box has opened";
    RunFor(1.7f);
    ASSERT_TRUE(Shown(calendar->collectBtn));
    EXPECT_EQ(calendar->gifts.size(), 1u);
    const engine::Ref<engine::GameObject> collect = calendar->collectBtn;
    Press(collect);
    // Calling the handler directly acts as a second tap that does not depend on the button still
    // being shown, so the refusal has to come from behind the button.
    calendar->CollectBonus();
    EXPECT_EQ(Boosters(), "1 0 0 0 0 0 0 | 0");
    EXPECT_TRUE(Shown(calendar->bttonClose));
    RunFor(0.6f);
    EXPECT_FALSE(Shown(calendar->rewardsPanel)) << "the box has left";

    // Opened again the same day: taken, ticked, its icon on show, nothing to collect.
    calendar->OnCloseAnimationFinshied();
    // The pointer is fetched again after closing instead of reusing the one from the first
    // opening.
    calendar = Open<Login>(UIPanelType::UIDailyLoginSolitaire);
    RunFor(1.6f);
    EXPECT_TRUE(Shown(calendar->bttonClose));
    EXPECT_FALSE(Shown(calendar->rewardsPanel));
    EXPECT_TRUE(calendar->checks[0]->enabled());
    EXPECT_TRUE(calendar->gameItem[0]->gameObject()->activeInHierarchy());
    calendar->CollectBonus();
    EXPECT_EQ(Boosters(), "1 0 0 0 0 0 0 | 0");
}

TEST_F(DailyPanelsTest, TheCountdownRunsToTheGameClocksMidnight) {
    struct Case {
        DateTime when;
        const char* text;
    };
    auto* calendar = Open<Login>(UIPanelType::UIDailyLoginSolitaire);
    // Hours are not padded, while minutes and seconds take two digits: 18429 seconds read 5H 07M
    // 09S. The panel stays open across midnight, where the text jumps from one second to 24H.
    for (const Case& c : {Case{At(2025, 3, 10, 23, 59, 59), "Next reward in 0H 00M 01S"},
                          Case{At(2025, 3, 11, 0, 0, 0), "Next reward in 24H 00M 00S"},
                          Case{At(2025, 3, 11, 18, 52, 51), "Next reward in 5H 07M 09S"}}) {
        SetClock(c.when);
        // Redrawing by hand shows the new clock value without running frames.
        calendar->ShowTime();
        EXPECT_EQ(calendar->timeText->text(), c.text);
    }
}

TEST_F(DailyPanelsTest, TheBoardAddsTodaysStickerOnceAndTheClaimOpensTheBox) {
    DailyWinModel& model = DailyWinModel::Instance();
    // The last sticker is dated yesterday so that today's win can still earn one; a card already
    // marked today would refuse it.
    model.SetDailyWineTime(At(2025, 3, 9));
    model.ChangeFirstWinCount(5);
    model.SetFirstWin(true);
    // The board takes this static flag as its cue to add a sticker, so it is set from the model
    // before the panel opens.
    UIDailyWin::isGetDailyWin = model.IsFirstWin();
    auto* board = Open<UIDailyWin>(UIPanelType::UIDailyWin);
    // The five stored stickers fill slots 0 to 4, and the one added on opening takes slot 5.
    EXPECT_EQ(StickersShown(*board), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Shown(board->DailyButtons[1])) << "the sixth sticker fills the card";
    EXPECT_FALSE(Shown(board->DailyButtons[0]));

    // Opened again from the power-ups panel the same day: nothing more.
    board->OnCloseAnimationFinshied();
    // The model still reports today's win, so the flag alone does not stop a second sticker. The
    // count staying at 6 shows that the day's mark and the full card hold.
    UIDailyWin::isGetDailyWin = model.IsFirstWin();
    board = Open<UIDailyWin>(UIPanelType::UIDailyWin);
    EXPECT_EQ(model.GetFirsrtWinCount(), 6);
    EXPECT_EQ(board->tipText->text(), "Well done! Open the chest to claim your reward!");

    Press(board->DailyButtons[1]);
    EXPECT_EQ(model.GetFirsrtWinCount(), 0);
    EXPECT_TRUE(StickersShown(*board).empty()) << "the board empties at once";
    auto* box = static_cast<UIRewardsOpen*>(UIManager::Instance().GetPanel(UIPanelType::UIRewardsOpen));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isActive);
    // Claiming on the board only empties the card and opens the box. The boosters are paid by the
    // box's own claim.
    EXPECT_EQ(Boosters(), "0 0 0 0 0 0 0 | 0");
}

TEST_F(DailyPanelsTest, TheBoxTurnsItsTilesOverThenItsClaimPaysOnce) {
    // ClaimCard turns the full card into a pending reward, which the box then shows and pays.
    DailyWinModel::Instance().ChangeFirstWinCount(6);
    ASSERT_TRUE(DailyWinModel::Instance().ClaimCard());
    auto* box = Open<UIRewardsOpen>(UIPanelType::UIRewardsOpen);
    // The two runs bracket the 2 second mark: 1.95 is just short of it and 2.05 just past.
    RunFor(1.95f);
    EXPECT_FALSE(Shown(box->claimBtn));
    RunFor(0.1f);
    ASSERT_TRUE(Shown(box->claimBtn)) << "2 s after the opening";
    // One timed entry and three counted boosters make four tiles; the timed one comes first.
    ASSERT_EQ(box->rewardItems.size(), 4u);
    const Rewards& timed = *box->rewardItems[0];
    EXPECT_TRUE(timed.unlimitedSeconds->activeSelf());
    EXPECT_EQ(timed.secondsText->text(), "1H ");
    EXPECT_FALSE(box->rewardItems[1]->unlimitedSeconds->activeSelf());
    EXPECT_EQ(box->rewardItems[3]->transform().localPosition().y, 200);
    Press(box->claimBtn);
    // Closing after the claim is a second path that could pay, and the totals below show that it
    // does not.
    box->ClosePanel();
    EXPECT_EQ(Boosters(), "0 1 0 1 1 0 0 | 60");
    EXPECT_TRUE(box->rewardItems.empty());
}

TEST(RewardTiles, SlotsAndDurations) {
    struct Slot {
        int index, count;
        float x, y;
    };
    // Tiles stand 120 apart from x = -170, so index 3 is at 190. Only the two middle tiles of a
    // row of four are raised, to 250; index 1 of two stays at 200.
    for (const Slot& s : {Slot{0, 1, -170, 200}, Slot{0, 2, -170, 200}, Slot{1, 2, -50, 200}, Slot{0, 4, -170, 200},
                          Slot{1, 4, -50, 250}, Slot{2, 4, 70, 250}, Slot{3, 4, 190, 200}}) {
        EXPECT_EQ(UIRewardsOpen::SlotOf(s.index, s.count).x, s.x);
        EXPECT_EQ(UIRewardsOpen::SlotOf(s.index, s.count).y, s.y);
    }
    struct Duration {
        int seconds;
        const char* text;
    };
    // Durations round down to one unit. 5400 seconds lose their half hour and read "1H ", and 59
    // seconds read "0M ". The trailing space is part of the text.
    for (const Duration& d : {Duration{3600, "1H "}, Duration{5400, "1H "}, Duration{7200, "2H "}, Duration{1800, "30M "},
                              Duration{59, "0M "}}) {
        EXPECT_EQ(Rewards::DurationText(d.seconds), d.text);
    }
}

// A positive time makes an entry timed and drops its count, so 5 with 3600 is kept as 0 and 3600.
// A time of -30 is stored as 0, and that entry keeps its count of 2.
TEST(RewardLists, TimedEntriesHoldNoCount) {
    RewardItems list;
    list.AddItem(GameItem::Turnover, 5, 3600);
    list.AddItem(GameItem::Wild, 1, 0);
    list.AddItem(GameItem::Undo, 2, -30);
    EXPECT_EQ(list.GetItemsCount(), 3);
    EXPECT_EQ(list.GetItemCount(0), 0);
    EXPECT_EQ(list.GetUnlimitedTime(0), 3600);
    EXPECT_EQ(list.GetItemCount(1), 1);
    EXPECT_EQ(list.GetUnlimitedTime(1), 0);
    EXPECT_EQ(list.GetItemCount(2), 2);
    EXPECT_EQ(list.GetUnlimitedTime(2), 0);
    EXPECT_EQ(list.GetItemCount(7), 0) << "past the end";
}

} // namespace
