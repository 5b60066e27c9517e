/*
 * Drives the level screen's clock and lives text and settles a level once it is won or lost.
 * Enabling the component announces the level start, loads the time and begins a one-second tick,
 * which disabling cancels. A win takes the level and stars at once, starts DelayPopPanel on a
 * longer-lived runner and switches views; the coroutine then writes the records before it picks a
 * result panel. A loss is settled straight away, without a coroutine. Points and records are kept
 * in LevelDataManager, not here.
 */
#include "game/cardgame/board/GameUIController.h"

#include "engine/core/Log.h"
#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISetting.h"
#include "game/app/Utility.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "game/liveops/UpToTheSkyModel.h"
#include "game/liveops/WeeklyRaceModel.h"

namespace RovuvazodOdudiRuzo {

void GameUIController::Awake() {
    MonoSingleton<GameUIController>::Awake();
    RegisterMethod("RefreshTime", [this] { RefreshTime(); });
}

void GameUIController::OnEnable() {
    // The price index goes back to 0 and the level-start listeners run each time the view is
    // enabled, not just once.
    UIAddMoves::SetPriceIndex(0);
    actionLevelStarted.Invoke();
    RefreshContent();
    InvokeRepeating("RefreshTime", 1, 1);
}

// Pairs with the InvokeRepeating in OnEnable, so a view enabled again does not tick twice a
// second.
void GameUIController::OnDisable() { CancelInvoke("RefreshTime"); }

void GameUIController::Start() { LevelDataManager::movesChangeAction.Add(this, [this] { ShowMoves(); }); }

void GameUIController::RefreshContent() {
    totalSeconds = LevelDataManager::Instance().GetLevelLimitedTime(LevelDataManager::Instance().CurrentLevel());
    if (auto* t = textLeftTime.Get()) t->SetText(Utility::GetTimeShortSting(static_cast<float>(totalSeconds)));
}

void GameUIController::RefreshTime() {
    // The clock stops at 0 and nothing else happens here when it does; it is for display.
    if (totalSeconds > 0) --totalSeconds;
    if (auto* t = textLeftTime.Get()) t->SetText(Utility::GetTimeShortSting(static_cast<float>(totalSeconds)));
}

void GameUIController::RefreshLives() {
    auto* t = textLives.Get();
    if (!t) return;
    const LivesModel& lives = LivesModel::Instance();
    // With at least 1 left of the unlimited time, the infinity sign replaces the count and is
    // drawn 1.2 times larger.
    const bool unlimited = lives.GetUnlimitedLeftTime() >= 1;
    t->SetText(unlimited ? "\u221E" : std::to_string(lives.CurrentLives()));
    t->transform().SetLocalScale(unlimited ? 1.2f : 1.0f);
}

void GameUIController::OnButtonSettingTadped() {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UISetting::currentType = BottomViewType::ViewSolitaireMatch;
    UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

int GameUIController::StarCount() const {
    int stars = 0;
    // The listener writes through the reference; with none attached the result stays 0.
    askStarCount.Invoke(stars);
    return stars;
}

void GameUIController::ShowGameWin() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    const int stars = StarCount();
    QuestPassLevelsModel& passed = QuestPassLevelsModel::Instance();
    passed.SetIndexLevels(passed.IndexLevels() + 1);
    passed.SetPassLevels3(passed.PassLevels3() + 1);
    passed.SetPassLevels10(passed.PassLevels10() + 1);
    // The records are written by a sequence on the view manager, which outlives this view.
    BottomViewsManager* views = BottomViewsManager::Instance();
    // Without a view manager the sequence runs on this component instead, and no view change
    // follows.
    engine::Component* runner = views ? static_cast<engine::Component*>(views) : this;
    runner->StartCoroutine(DelayPopPanel(level, stars));
    if (views) views->ChangeView(BottomViewType::ViewFinish);
    QuestModel::Instance().NotifyQuestNewProgress(QuestType::WinGames, 1);
}

engine::Coroutine GameUIController::DelayPopPanel(int level, int stars) {
    co_await engine::WaitForSeconds(0.1f);
    DailyWinModel& dailyWin = DailyWinModel::Instance();
    if (!dailyWin.IsFirstWin()) dailyWin.SetFirstWin(true);
    SystemPorting::WinLevel(level);
    LevelDataManager& levels = LevelDataManager::Instance();
    // Counted before the win count is read below, so a first win reads as 1.
    levels.AddOneLevelWinTimes(level);
    levels.SetLevelStarCount(level, stars);
    UIGameEnd::type = 0;
    const int plays = levels.GetLevelPlayTimes(level);
    const int wins = levels.GetLevelWinTimes(level);
    engine::Log::Debug("level = " + std::to_string(level));
    engine::Log::Debug("playTimes = " + std::to_string(plays));
    engine::Log::Debug("winTimes = " + std::to_string(wins));
    // A first win on the first play (wins 1, plays 1) opens UIPassedFirst and marks the level; a
    // first win after three plays opens UILevelCompleted. A repeat win, say wins 2, opens
    // UIGameEnd and does not notify the weekly race.
    if (wins == 1) {
        if (plays < 2) {
            UIManager::Instance().OpenPanel(UIPanelType::UIPassedFirst);
            levels.SetPassedFirst(level);
        } else {
            UIManager::Instance().OpenPanel(UIPanelType::UILevelCompleted);
        }
        WeeklyRaceModel::Instance().NotifyPassNewLevel();
    } else {
        UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
    }
    UpToTheSkyModel::Instance().NotifyLevelPass(true);
}

void GameUIController::ShowGameFail(bool isClose) {
    (void)isClose; // for the panel's own close, once the panel reads it
    SystemPorting::FailedLevel(LevelDataManager::Instance().CurrentLevel());
    LivesModel::Instance().SubtracALife();
    UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
    UpToTheSkyModel::Instance().NotifyLevelPass(false);
    DataManager& data = DataManager::Instance();
    data.SetFaildTimes(data.FaildTimes() + 1);
}

void GameUIController::AddPoint(int points) {
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentPoints(levels.CurrentPoints() + points);
}

bool GameUIController::IsGameTapable() const { return !UIManager::Instance().HasPanelShowing(); }

} // namespace RovuvazodOdudiRuzo
