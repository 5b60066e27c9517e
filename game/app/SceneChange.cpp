/*
 * Runs the screen curtain and swaps what lies behind it while it is covered. Animation events
 * drive the sequence: ClosePrevFinish hides the current view or loads a scene, LoadNext shows the
 * next view, and OpenFinish puts the curtain away or covers the screen again.
 */
#include "game/app/SceneChange.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/GameManager.h"
#include "game/app/SingletonRegistry.h"

namespace {
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add(&SceneChange::ResetState), true);
} // namespace

void SceneChange::Awake() {
    // The clips raise their events by these names, so a renamed string would leave its step
    // uncalled.
    RegisterMethod("ClosePrevFinish", [this] { ClosePrevFinish(); });
    RegisterMethod("LoadNext", [this] { LoadNext(); });
    RegisterMethod("OpenFinish", [this] { OpenFinish(); });
}

void SceneChange::Start() { _instance = engine::Ref<SceneChange>(this); }

void SceneChange::ChangeScene1(const std::string& nextScene) {
    nextSceneName = nextScene;
    // A curtain still uncovering covers the screen again at once.
    auto* animator = GetComponent<engine::Animator>();
    // Activating an object that is already active does nothing, so a running curtain has its cover
    // clip played directly.
    if (gameObject()->activeSelf() && animator) animator->Play(kCoverState);
    else gameObject()->SetActive(true);
}

void SceneChange::ShowAnimation() { Play(1); }

void SceneChange::HideAnimation() { Play(3); }

void SceneChange::ClosePrevFinish() {
    // Where play views exist the switch stays within the scene, and nextSceneName is not used.
    if (BottomViewsManager* views = BottomViewsManager::Instance()) {
        views->HideCurrent();
        return;
    }
    if (nextSceneName.empty()) return;
    // Clean-up runs before the load, while the old scene is still in place.
    GameManager::CleanUp();
    engine::SceneManager::Get().LoadScene(nextSceneName);
}

void SceneChange::LoadNext() {
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ShowNext();
}

// A switch asked for after the screen was covered would otherwise never be shown: the curtain
// covers the screen again for it.
void SceneChange::OpenFinish() {
    BottomViewsManager* views = BottomViewsManager::Instance();
    auto* animator = GetComponent<engine::Animator>();
    if (views && views->HasPendingSwitch() && animator) {
        animator->Play(kCoverState);
        return;
    }
    gameObject()->SetActive(false);
}

void SceneChange::ResetState() {
    _instance = {};
    nextSceneName.clear();
}

void SceneChange::Play(int status) {
    // The object is activated first, since OpenFinish may have left it inactive.
    gameObject()->SetActive(true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetInteger("status", status);
}
