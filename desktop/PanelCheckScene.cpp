/*
 * Registers named scenes that each bring up one panel or view in a prepared state. The entries of
 * the kChecks table build a plain canvas and open their panel on it straight away, while
 * RegisterOnTheHomeView loads the game scene and acts after a delay. OpenPanel takes only the
 * panel's kind, so whatever a panel is to show has to be put into the models or its static fields
 * before the call. The level map scene opens no panel: it prepares the player's progress and loads
 * the game.
 */
#include "desktop/PanelCheckScene.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/MultiLanguage.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISetting.h"
#include "game/app/UISettingSolitaire.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/UITips.h"
#include "game/app/ViewFinishController.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIBoosterUnlock.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "game/liveops/WeeklyRaceModel.h"

using namespace engine;

namespace {

// The wait before a home-view scene runs its `then`. The call is scheduled before LoadScene, so
// the wait has to cover the change of scene as well as the home view's opening; too short a value
// would open the panel on a view that is still moving in.
constexpr float kHomeSettle = 1.2f;

// One row of the table below. `open` does both jobs, setting the state the panel reads and opening
// it, and runs after Backdrop.
struct Check {
    const char* scene;
    std::function<void()> open;
};

// Sets up what a panel needs when the game scene is not loaded: the data and audio managers first,
// then a canvas with a 720 by 1280 sky, and the UI root last.
void Backdrop() {
    DataManager::Instance();
    AudioManager::CreatAudioManager();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    UIRootView::Create();
}

void Open(UIPanelType kind) { UIManager::Instance().OpenPanel(kind); }

const Check kChecks[] = {
    {"settings", [] { Open(UIPanelType::UISettingSolitaire); }},
    {"settings_mall",
     [] {
         // Static, so it must be set before the panel opens, and it keeps this value afterwards.
         UISetting::currentType = BottomViewType::ViewIdleLumvo;
         Open(UIPanelType::UISetting);
     }},
    {"language", [] { Open(UIPanelType::UILanguage); }},
    {"reward",
     [] {
         // The reward panel is fed through three static fields; all of them are filled before it
         // opens.
         UISuccessful::title = MultiLanguage::GetLanguageStringById(316);
         UISuccessful::content = "2x 10m";
         UISuccessful::type = UISuccessfullType::Boost2x;
         Open(UIPanelType::UISuccessful);
     }},
    {"reward_card",
     [] {
         UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(224);
         UISuccessfulSolitaire::content = "500";
         UISuccessfulSolitaire::type = UISuccessfulSolitaireType::Coins;
         Open(UIPanelType::UISuccessfulSolitaire);
     }},
    {"lives",
     [] {
         // Two lives short, so that the countdown and every offer show.
         LivesModel& lives = LivesModel::Instance();
         while (lives.CurrentLives() > lives.MaxLives() - 2) lives.SubtracALife();
         // The loop above stops at two below the maximum: with a maximum of 5 it spends lives at 5
         // and 4 and ends at 3. A player who already has fewer loses none.
         Open(UIPanelType::UILives);
     }},
    {"break_heart", [] { Open(UIPanelType::UIBreakHeart); }},
    {"add_moves", [] { Open(UIPanelType::UIAddMoves); }},
    {"game_end_won",
     [] {
         // A first win of level 12 with three stars, counting up.
         LevelDataManager& levels = LevelDataManager::Instance();
         // Open count, current level, stars and win count all name level 12, so that the panel
         // finds one consistent result. The single win added here is what makes it a first win on
         // a fresh profile.
         levels.SetOpenLevelsCount(12);
         levels.SetCurrentLevel(12);
         levels.SetLevelStarCount(12, 3);
         levels.AddOneLevelWinTimes(12);
         levels.SetCurrentPoints(2460);
         UIGameEnd::type = UIGameEnd::kWin;
         Open(UIPanelType::UIGameEnd);
     }},
    {"game_end_failed",
     [] {
         // Only the outcome is set here; the level and points stay as the models hold them.
         UIGameEnd::type = UIGameEnd::kFailed;
         Open(UIPanelType::UIGameEnd);
     }},
    {"level_up",
     [] {
         // 20 points more than the first entry of the level table, so the first threshold is
         // passed with a little left over.
         UserLevelModel::Instance().AddExp(UserLevelModel::levelExp[0] + 20);
         Open(UIPanelType::UILevelUp);
     }},
    {"avatar", [] { Open(UIPanelType::UIAvatar); }},
    {"quests",
     [] {
         // Two of three games played, one win towards each chest short of the 3-win goal.
         QuestModel::Instance().ChangeQuestProgress(QuestModel::Instance().CurrentIndex(), 2);
         QuestPassLevelsModel::Instance().SetPassLevels3(3);
         QuestPassLevelsModel::Instance().SetPassLevels10(6);
         Open(UIPanelType::UIQuest);
     }},
    {"race",
     [] {
         // Nine new levels are reported one by one, through the same call a single pass would use,
         // instead of writing a score.
         for (int i = 0; i < 9; ++i) WeeklyRaceModel::Instance().NotifyPassNewLevel();
         Open(UIPanelType::UIWeeklyRace);
     }},
    {"level_rank",
     [] {
         // The sum of the first two table entries and 5 more, enough to pass two thresholds from
         // zero experience.
         UserLevelModel::Instance().AddExp(UserLevelModel::levelExp[0] + UserLevelModel::levelExp[1] + 5);
         Open(UIPanelType::UILevelRank);
     }},
    {"toast",
     [] {
         // The settings panel goes up first so that the toast has something to lie over.
         Open(UIPanelType::UISettingSolitaire);
         UITips::contentString = MultiLanguage::GetLanguageStringById(342);
         Open(UIPanelType::UITips);
     }},
};

// A player some way along the path: levels won with their stars, the last one won after a loss.
void PlayerPartWay() {
    LevelDataManager& levels = LevelDataManager::Instance();
    constexpr int kOpen = 23;
    for (int level = 1; level < kOpen; ++level) {
        levels.AddOneLevelPlayTimes(level);
        levels.AddOneLevelWinTimes(level);
        // Cycles the stars through 2, 3, 1: level 1 gives 1 + 1 = 2, level 2 gives 3 and level 3
        // gives 1.
        levels.SetLevelStarCount(level, 1 + level % 3);
        levels.SetStarCollected(level);
    }
    // The loop ends at level 22, so level 23 is open but not yet won, which makes it the next one
    // to play.
    levels.SetOpenLevelsCount(kOpen);
}

} // namespace

// `before` is optional and runs ahead of the load, so the home view is built from the state it
// sets; `then` is required. The name is captured as a bare pointer and read again when the scene
// runs, so pass a string literal or something that lives as long.
void PanelCheckScene::RegisterOnTheHomeView(const char* scene, std::function<void()> then, std::function<void()> before) {
    SceneManager::Get().Register(scene, [scene, then, before] {
        if (before) before();
        GameObject* waiter = GameObject::Create(std::string(scene) + "_check");
        // The delayed call is tied to this object, so it has to outlive the change of scene below
        // or `then` would be lost with it.
        GameObject::DontDestroyOnLoad(waiter);
        Tweens::DelayedCall(waiter, kHomeSettle, then);
        SceneManager::Get().LoadScene(GameScenes::kGame);
    });
}

void PanelCheckScene::Register() {
    // The home view's level map of a player part of the way along it.
    SceneManager::Get().Register("level_map", [] {
        PlayerPartWay();
        SceneManager::Get().LoadScene(GameScenes::kGame);
    });
    // The play panel of the highest open level over the home view.
    RegisterOnTheHomeView(
        "play_panel",
        [] {
            // After PlayerPartWay this picks level 23.
            LevelDataManager::Instance().SetCurrentLevel(LevelDataManager::Instance().OpenLevelsCount());
            Open(UIPanelType::UIPlay);
        },
        [] {
            // Runs before the load: progress first, then two Turnover boosters with the booster
            // ticked, so the play panel opens with one already chosen.
            PlayerPartWay();
            BoosterModel::Instance().ChangeCount(BoosterType::Turnover, 2, false);
            BoosterModel::Instance().SetChecked(BoosterType::Turnover, true);
        });
    RegisterOnTheHomeView("booster_store", [] { Open(UIPanelType::UIBoosterStore); });
    RegisterOnTheHomeView("power_ups", [] { Open(UIPanelType::UIPowerUps); }, PlayerPartWay);
    RegisterOnTheHomeView("inventory", [] { Open(UIPanelType::UIInventory); }, PlayerPartWay);
    RegisterOnTheHomeView("booster_unlock", [] {
        UIBoosterUnlock::boosterType = BoosterType::Wild;
        Open(UIPanelType::UIBoosterUnlock);
    });
    // The game as it starts, with the home view's settings opened once the opening curtain is up.
    RegisterOnTheHomeView("settings_home", [] { UISettingSolitaire::OpenFromMap(); });
    // The game as it starts, switched to the level-finished view with its queue's panel on top.
    RegisterOnTheHomeView("finish_home", [] {
        // The manager may be absent, in which case the view is not switched but the queue is still
        // checked.
        if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewFinish);
        ViewFinishController::CheckPopUp(); // as a won level runs it
    });
    // Each scene takes its own copy of `open`, so it does not depend on the loop variable.
    for (const Check& check : kChecks)
        SceneManager::Get().Register(check.scene, [open = check.open] {
            Backdrop();
            open();
        });
}
