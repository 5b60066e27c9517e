// The card side's daily rewards in the whole game, headless on the virtual clock, with the
// server time from the scripted client: a week of logins from the home queue, and a week of
// daily wins ending in the claim of the reward box. Each reward lands once in the balances.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "game/app/TimeManager.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyRewardTemplates.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/UIDailyLogin.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UIRewardsOpen.h"
#include "LevelPlayFixture.h"

namespace {

constexpr engine::Ticks kDay = 24 * engine::kTicksPerHour;

class DailyRewardsRun : public qvtest::LevelPlayFixture {
protected:
    std::shared_ptr<engine::FakeDeviceClock> device =
        std::make_shared<engine::FakeDeviceClock>(engine::FakeDeviceClock::kDefaultNow + 9 * engine::kTicksPerHour);

    void SetUp() override {
        DailyRewardTemplates::Register();
        LevelPlayFixture::SetUp();
        engine::DeviceClock::Set(device);
        engine::HttpSettings::SetServer("http://game.test");
    }
    // A start of the game on day `day` (0 the first), the server answering with that day's date,
    // up to the home view.
    void StartOnDay(int day) {
        if (day > 0) Restart();
        device->Set(engine::FakeDeviceClock::kDefaultNow + 9 * engine::kTicksPerHour + day * kDay);
        engine::FakeHttpClient& http = engine::Http::InstallFake();
        http.ScriptText(std::string(TimeManager::kConfigPath),
                        "2024-1-" + std::to_string(1 + day) + " 09:00:00*x*rate*piggy#a#b");
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        ASSERT_TRUE(RunUntil([] { return TimeManager::Instance() && TimeManager::Instance()->isNetworkTimeReady; }, 3));
    }
    // The calendar's day already taken on day `day`, so that only the daily win is offered.
    static void TakeTodaysLogin(int day) {
        engine::IPrefs& prefs = engine::Prefs::Get();
        prefs.SetInt(DailyLoginModel::kYearKey, 2024);
        prefs.SetInt(DailyLoginModel::kDayOfYearKey, 1 + day);
        prefs.SetInt(DailyLoginModel::kDayKey, 1);
        prefs.SetInt(std::string(DailyLoginModel::kBonusKey) + "1", 1);
    }
    static UIBasePanel* Top() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? nullptr : open.back();
    }
    static bool TopIs(UIPanelType kind) { return Top() && Top() == UIManager::Instance().GetPanel(kind); }
    static void Press(const engine::Ref<engine::GameObject>& obj) {
        ASSERT_TRUE(obj.Get() && obj->activeInHierarchy());
        obj->GetComponent<engine::Button>()->Press();
    }
    // Each booster's count, in booster order.
    static std::string Boosters() {
        std::string s;
        for (int b = 0; b < static_cast<int>(BoosterType::Count); ++b)
            s += std::to_string(BoosterModel::Instance().GetCount(static_cast<BoosterType>(b))) + " ";
        return s;
    }
};

TEST_F(DailyRewardsRun, SevenLoginsAcrossMidnightsPayEachDayOnce) {
    LevelDataManager::Instance().SetOpenLevelsCount(7);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day + 1);
        StartOnDay(day);
        ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIDailyLoginSolitaire); }, 3))
            << "the home queue opens the calendar";
        auto* calendar = static_cast<RovuvazodOdudiRuzo::UIDailyLogin*>(Top());
        EXPECT_EQ(calendar->dayIndex, day + 1);
        EXPECT_FALSE(calendar->bttonClose->activeSelf()) << "no way out before the collect";
        ASSERT_TRUE(RunUntil([calendar] { return calendar->collectBtn->activeInHierarchy(); }, 3));
        const engine::Ref<engine::GameObject> collect = calendar->collectBtn;
        Press(collect);
        calendar->CollectBonus(); // a second tap, as the button goes
        EXPECT_TRUE(calendar->bttonClose->activeSelf());
        calendar->OnCloseButtonTaped();
        ASSERT_TRUE(RunUntil([] { return !TopIs(UIPanelType::UIDailyLoginSolitaire); }, 2));
    }
    // Turnover on days 1, 4, 5 and 7; Wild on 2, 4, 5 and 7; one each of the rest.
    EXPECT_EQ(Boosters(), "4 1 1 4 1 1 0 ");

    // The eighth day starts the calendar again, all untaken.
    StartOnDay(7);
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIDailyLoginSolitaire); }, 3));
    EXPECT_EQ(static_cast<RovuvazodOdudiRuzo::UIDailyLogin*>(Top())->dayIndex, 1);
}

TEST_F(DailyRewardsRun, AWeekOfDailyWinsFillsTheCardAndTheBoxPaysOnce) {
    LevelDataManager::Instance().SetOpenLevelsCount(11);
    const int unlimitedBefore = BoosterModel::Instance().GetUnlimitedLeftTime(BoosterType::Turnover);
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day + 1);
        TakeTodaysLogin(day);
        StartOnDay(day);
        RunFor(1.0f);
        ASSERT_EQ(Top(), nullptr) << "nothing due at home before the day's win";
        // A level is won, and the home view shows again.
        DailyWinModel::Instance().SetFirstWin(true);
        ViewMapController::CheckPopUp();
        ASSERT_TRUE(TopIs(UIPanelType::UIDailyWin));
        RunFor(1.0f);
        EXPECT_EQ(DailyWinModel::Instance().GetFirsrtWinCount(), day + 1);
        auto* board = static_cast<UIDailyWin*>(Top());
        EXPECT_EQ(board->DailyButtons[1]->activeSelf(), day == 5) << "the claim shows on a full card";
        if (day < 5) board->ClosePanel();
    }
    const std::string before = Boosters();
    static_cast<UIDailyWin*>(Top())->ButtonClaim();
    ASSERT_TRUE(TopIs(UIPanelType::UIRewardsOpen));
    EXPECT_EQ(DailyWinModel::Instance().GetFirsrtWinCount(), 0);
    EXPECT_EQ(Boosters(), before) << "nothing paid before the box's claim";

    // The game goes before the box is claimed; started again, home offers the board once more.
    TakeTodaysLogin(5);
    StartOnDay(5);
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIDailyWin); }, 2));
    auto* board = static_cast<UIDailyWin*>(Top());
    EXPECT_EQ(DailyWinModel::Instance().GetFirsrtWinCount(), 0);
    Press(board->DailyButtons[1]);
    ASSERT_TRUE(TopIs(UIPanelType::UIRewardsOpen));
    auto* box = static_cast<UIRewardsOpen*>(Top());
    ASSERT_TRUE(RunUntil([box] { return box->claimBtn->activeInHierarchy(); }, 2.1f));
    EXPECT_EQ(box->rewardItems.size(), 4u);
    Press(box->claimBtn);
    box->ClosePanel(); // a second tap during the close
    EXPECT_EQ(Boosters(), "0 1 0 1 1 0 0 ");
    EXPECT_GE(BoosterModel::Instance().GetUnlimitedLeftTime(BoosterType::Turnover), unlimitedBefore + 3599);
}

TEST_F(DailyRewardsRun, AWonLevelShowsTheStickerNoticeAndHomeAddsTheSticker) {
    LevelDataManager::Instance().SetOpenLevelsCount(11);
    TakeTodaysLogin(0);
    StartOnDay(0);
    RunFor(1.0f);
    ASSERT_EQ(Top(), nullptr);
    LevelDataManager::Instance().SetCurrentLevel(1);
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
    static_cast<UIPlay*>(Top())->OnButtonPlayTaped();
    ASSERT_TRUE(RunUntil([] { return SolitaireMatch::Instance() && SolitaireMatch::Instance()->CanGameResponse(); }));
    Play();
    ASSERT_TRUE(RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; }));
    bool notice = false;
    for (int shown = 0; shown < 8 && !TopIs(UIPanelType::UIGameEnd); ++shown) {
        ASSERT_TRUE(RunUntil([] { return Top() != nullptr; }, 5));
        RunFor(0.5f);
        notice = notice || TopIs(UIPanelType::UIDailyWinEnd);
        if (!TopIs(UIPanelType::UIGameEnd)) Top()->Close();
    }
    EXPECT_TRUE(notice) << "the finish queue told of the sticker";
    EXPECT_EQ(DailyWinModel::Instance().GetFirsrtWinCount(), 0) << "the sticker goes on at home";

    UIManager::Instance().CleanUp();
    BottomViewsManager::Instance()->ChangeView(BottomViewType::ViewIdleLumvo);
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::UIDailyWin); }, 3));
    EXPECT_EQ(DailyWinModel::Instance().GetFirsrtWinCount(), 1);
    EXPECT_TRUE(DailyWinModel::Instance().IsCollectSticker());
}

} // namespace
