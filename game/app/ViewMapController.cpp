#include "game/app/ViewMapController.h"

#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISettingSolitaire.h"

namespace {
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add(&ViewMapController::ResetState), true);
} // namespace

void ViewMapController::Awake() {
    BottomViewController::Awake();
    RegisterMethod("CheckPopUp", [] { CheckPopUp(); });
}

void ViewMapController::OnEnable() {
    if (engine::GameObject* blocker = buttonBlocking.Get()) blocker->SetActive(false);
    SetEnterMapTimes(EnterMapTimes() + 1);
    hasShowBigAd = false;
    Invoke("CheckPopUp", kCheckPopUpDelay);
    SystemPorting::SendProgress(1);
}

// A queue run still waiting when the view is left would open a home panel over another view.
void ViewMapController::OnDisable() { CancelInvoke("CheckPopUp"); }

void ViewMapController::Update() {
    if (!gameObject()->activeInHierarchy() || !engine::Input::BackKeyThisFrame()) return;
    if (!UIManager::Instance().OpenPanels().empty()) return;
    UISettingSolitaire::OpenFromMap();
}

void ViewMapController::SetTapable(bool isTapable) {
    if (engine::GameObject* blocker = buttonBlocking.Get()) blocker->SetActive(!isTapable);
}

int ViewMapController::EnterMapTimes() { return engine::Prefs::Get().GetInt(kEnterMapTimesKey, 0); }

void ViewMapController::SetEnterMapTimes(int times) { engine::Prefs::Get().SetInt(kEnterMapTimesKey, times); }

void ViewMapController::CheckPopUp() {}

void ViewMapController::OnShovelChanged() {}

void ViewMapController::ResetState() {
    shouldShowPlay = false;
    hasShowBigAd = false;
}
