/*
 * Registers check scenes that prepare saved state, load the real game scene and then press its
 * chests on timers. Each scene is a list of steps whose delays add up, started by tweens on an
 * object that outlives the scene load. Map widgets are searched for by component type under the
 * home view and panels are fetched from UIManager, both at the moment a step runs. When the widget
 * or panel isn't there, the tap is skipped.
 */
#include "desktop/ChestCheckScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/app/GameClock.h"
#include "game/app/GameScenes.h"
#include "game/app/TickPrefs.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/LevelChestItem.h"
#include "game/liveops/StarChestItem.h"
#include "game/liveops/StarChestModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "game/liveops/UIGemsTreasueBox.h"
#include "game/liveops/UpToTheSkyItem.h"
#include "game/liveops/UpToTheSkyModel.h"

using namespace engine;

namespace {

// Seconds before the first step looks for its widgets; the count starts just before the game scene
// is asked for, so loading eats into it.
constexpr float kHomeSettle = 1.2f;
// Well after the Open button has grown in (1.9 s), whatever a slow frame does to the timing.
constexpr float kChestLanded = 2.6f;

// The game's home view, and `steps` run one after another, each `delay` seconds after the last.
void OnTheHome(const char* scene, std::function<void()> before, std::vector<std::pair<float, std::function<void()>>> steps) {
    // Captured by value because the callback runs long after Register has returned; scene itself
    // is a bare pointer, so it must be a literal or live as long.
    SceneManager::Get().Register(scene, [scene, before, steps] {
        before();
        GameObject* waiter = GameObject::Create(std::string(scene) + "_check");
        // The timers hang on this object, so it has to survive the LoadScene below or the steps
        // would go with the old scene.
        GameObject::DontDestroyOnLoad(waiter);
        float at = 0;
        // Delays accumulate: 1.2 and 2.6 fire at 1.2 s and 3.8 s.
        for (const auto& [delay, step] : steps) Tweens::DelayedCall(waiter, at += delay, step);
        SceneManager::Get().LoadScene(GameScenes::kGame);
    });
}

template <class T>
T* OnMap() {
    GameObject* home = GameObject::Find("ViewIdleLumvo");
    return home ? home->GetComponentInChildren<T>(true) : nullptr;
}

// Null when the panel is absent or of another type, so callers test the result.
template <class T>
T* Panel(UIPanelType kind) {
    return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
}

void TapOpen() {
    if (auto* panel = Panel<UIChestOpenSolitaire>(UIPanelType::UIChestOpenSolitaire)) panel->OnButtonOpenTaped();
}

} // namespace

void ChestCheckScene::Register() {
    OnTheHome(
        "chest_cards",
        [] {
            Prefs::Get().SetInt(StarChestModel::kIndexKey, 3);
            Prefs::Get().SetInt(StarChestModel::kStarCountKey, StarChestModel::MAX_STARS);
        },
        {{kHomeSettle,
          [] {
              if (auto* chest = OnMap<StarChestItem>()) chest->OnButtonChestOpenTaped();
          }},
         {kChestLanded, TapOpen}});
    OnTheHome(
        "level_chest", [] { LevelDataManager::Instance().SetOpenLevelsCount(11); },
        {{kHomeSettle,
          [] {
              // The level changes after the home view is up, so the chest is refreshed before the
              // tap to show it.
              LevelDataManager::Instance().SetCurrentLevel(10);
              if (auto* chest = OnMap<LevelChestItem>()) {
                  chest->RefreshContent();
                  chest->OnButtonChestOpenTaped();
              }
          }},
         {kChestLanded, TapOpen}});
    OnTheHome(
        "treasure_box", [] {},
        {{kHomeSettle, [] { UIManager::Instance().OpenPanel(UIPanelType::UIGemsTreasueBox); }},
         {0.5f,
          [] {
              if (auto* box = Panel<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox)) box->OnButtonChestOpenTaped(1);
          }}});
    OnTheHome(
        "up_to_the_sky",
        [] {
            // A window started at trigger level 521 an hour ago.
            Prefs::Get().SetInt(UpToTheSkyModel::kIndexKey, 0);
            TickPrefs::Set(UpToTheSkyModel::kStartTimeKey, GameClock::Now().AddSeconds(-3600).ticks());
        },
        {{kHomeSettle, [] {
              if (auto* entry = OnMap<UpToTheSkyItem>()) entry->OnButtonOpenTaped();
          }}});
}
