/*
 * Shows and hides a panel through its animator's status. OnEnter activates the object and starts
 * the opening; the close button only starts the closing, and OnCloseAnimationFinshied later
 * deactivates the object. Init has to find the animator first, because SetStatus does nothing
 * without one.
 */
#include "game/app/BasePanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/UISound.h"

BasePanel::BasePanel() {
    RegisterMethod("OnCloseAnimationFinshied", [this] { OnCloseAnimationFinshied(); });
    RegisterMethod("OnOpenAnimationFinshied", [this] { OnOpenAnimationFinshied(); });
}

void BasePanel::Init() { animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true)); }

void BasePanel::OnEnter() {
    engine::Log::Debug("OnEnter " + gameObject()->name());
    gameObject()->SetActive(true);
    SetStatus(1);
    gameObject()->SetAsLastSibling();
    isActive = true;
}

void BasePanel::OnResume() { gameObject()->SetAsLastSibling(); }

void BasePanel::OnExit() {
    engine::Log::Debug("OnExit " + gameObject()->name());
    isActive = false;
    gameObject()->SetAsFirstSibling();
}

void BasePanel::OnCloseButtonTaped() {
    UISound::ButtonTaped();
    SetStatus(-1);
}

// OnExit runs before the deactivation, so an override still finds the object active.
void BasePanel::OnCloseAnimationFinshied() {
    OnExit();
    InactivePanel();
}

void BasePanel::InactivePanel() {
    gameObject()->SetAsFirstSibling();
    gameObject()->SetActive(false);
}

void BasePanel::SetStatus(int status) {
    if (engine::Animator* a = animator.Get()) a->SetInteger(kStatus, status);
}
