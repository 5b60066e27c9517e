/*
 * Runs a panel's life from opening to hiding. Init finds the animator that OnEnter and Close use,
 * so it runs first. Close only blocks input and starts the closing animation; the animation's end
 * calls OnCloseAnimationFinshied, which has UIManager take the panel off its stack, and UIManager
 * calls back OnExit and InactivePanel.
 */
#include "game/app/UIBasePanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewFinishController.h"
#include "game/app/ViewMapController.h"

UIBasePanel::UIBasePanel() {
    // Both handlers are registered under these exact strings, and the virtual call inside lets a
    // subclass override run without registering again.
    RegisterMethod("OnCloseAnimationFinshied", [this] { OnCloseAnimationFinshied(); });
    RegisterMethod("OnOpenAnimationFinshied", [this] { OnOpenAnimationFinshied(); });
}

void UIBasePanel::OnEnter() {
    UISound::Play("dailog_enter");
    gameObject()->SetActive(true);
    // Undoes the block set by Close: the panel is cached, so its next opening would otherwise
    // ignore input.
    SetInteractable(true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kOpenTrigger);
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void UIBasePanel::OnExit() {
    UISound::Play("dailog_exit");
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

// Takes this panel off the stack, wherever it lies, then hides it.
void UIBasePanel::OnCloseAnimationFinshied() {
    UIManager::Instance().ClosePanel(this);
    InactivePanel();
    if (shouldCheckPopUp) RunViewPopUpQueue();
}

// A panel a view's pop-up queue opened walks that queue on to its next panel.
void UIBasePanel::RunViewPopUpQueue() {
    shouldCheckPopUp = false;
    const BottomViewsManager* views = BottomViewsManager::Instance();
    if (!views) return;
    if (views->currentType == BottomViewType::ViewIdleLumvo) ViewMapController::CheckPopUp();
    else if (views->currentType == BottomViewType::ViewFinish) ViewFinishController::CheckPopUp();
}

void UIBasePanel::Init() { animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true)); }

void UIBasePanel::Close() {
    // Taps on a closing panel would act on a panel that is going.
    SetInteractable(false);
    engine::Animator* a = animator.Get();
    // Without a running animator no animation end would arrive, and the panel would stay on the
    // stack.
    if (!a || !a->isActiveAndEnabled()) {
        engine::Log::Debug(gameObject()->name() + " has no closing animation; closed at once");
        OnCloseAnimationFinshied();
        return;
    }
    a->SetTrigger(kCloseTrigger);
}

void UIBasePanel::OnCloseButtonTaped() {
    UISound::ButtonTaped();
    Close();
}

void UIBasePanel::InactivePanel() {
    gameObject()->SetAsFirstSibling();
    gameObject()->SetActive(false);
}

void UIBasePanel::SetInteractable(bool on) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(on);
}
