/*
 * Runs the card-side loader. Awake picks the story or the game scene, so the choice stands when
 * Start sets up the services and starts LoadScene. That coroutine loads the chosen scene in the
 * background, fills the bar and, until a first load has come through in this process, instantiates
 * one template per pass through Loading::MakeInactive and drops it again.
 */
#include "game/app/LoadingSolitaire.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "game/app/AudioManager.h"
#include "game/app/DataUtil.h"
#include "game/app/Language.h"
#include "game/app/Loading.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
// A fresh process chooses and warms up again.
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add([] {
                                           LoadingSolitaire::nextScene = "scene_game";
                                           LoadingSolitaire::IsPoolInit = false;
                                       }),
                                       true);

constexpr const char* kStoryScene = "scene_story";
constexpr const char* kGameScene = "scene_game";

} // namespace

void LoadingSolitaire::Awake() { ChooseNextScene(); }

void LoadingSolitaire::ChooseNextScene() {
    auto& prefs = engine::Prefs::Get();
    // Both conditions must hold: a player with more than one open level goes straight to the game
    // even if the story was never marked as shown.
    if (prefs.GetInt(kStoryShownKey, 0) == 0 && LevelDataManager::Instance().OpenLevelsCount() == 1) {
        Language::InitOnlyOnce();
        nextScene = kStoryScene;
        // Marked when the story is chosen, not when it ends, so a story broken off halfway is not
        // chosen again.
        prefs.SetInt(kStoryShownKey, 1);
    } else {
        nextScene = kGameScene;
    }
}

void LoadingSolitaire::Start() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("init");
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    SystemPorting::SendProgress(0);
    StartCoroutine(LoadScene());
}

const char* LoadingSolitaire::WarmUpTemplate(int step) {
    static constexpr const char* kTemplates[] = {"ViewFinish", "Prefabs/Shelf", "ViewSolitaireMatch",
                                                 "LoadItems/UIGameEnd"};
    // An empty string stands for a step outside the table; LoadScene tests its first character and
    // then warms up nothing.
    return step >= 0 && step < static_cast<int>(std::size(kTemplates)) ? kTemplates[step] : "";
}

engine::Coroutine LoadingSolitaire::LoadScene() {
    async = engine::SceneManager::Get().LoadSceneAsync(nextScene);
    async->allowSceneActivation = false;
    DataUtil::GetLayerData();
    int step = 0;
    while (!async->isDone()) {
        co_await engine::WaitForSeconds(kStepWait);
        wait += kWaitPerStep;
        progressValue = std::min(wait, async->progress());
        if (!IsPoolInit) {
            const char* path = WarmUpTemplate(step);
            if (engine::GameObject* go = *path ? Loading::MakeInactive(path) : nullptr) engine::GameObject::Destroy(go);
        }
        ++step;
        // Only the drawn amount is scaled and capped at 1; the activation test below uses the
        // unscaled value.
        if (engine::Image* f = fill.Get()) f->SetFillAmount(std::min(1.0f, progressValue / kFillScale));
        if (progressValue >= kActivateAt) {
            IsPoolInit = true;
            async->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}
