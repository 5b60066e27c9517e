/*
 * Runs the wheel's turn from tap to stop. BeginSpin stores the target sector and locks both
 * buttons, Update advances the spin each frame and calls the derived panel's OnSpinEnd when it
 * stops. Nothing in this class calls ReleaseSpinButton, so unlocking is left to the derived panel.
 */
#include "game/liveops/RewardWheelPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/UISound.h"

RewardWheelPanel::RewardWheelPanel() { RegisterMethod("RefreshContent", [this] { RefreshContent(); }); }

void RewardWheelPanel::OnEnter() {
    UIBasePanel::OnEnter();
    spin.Reset();
    TurnWheel(0);
}

bool RewardWheelPanel::TakesTaps() const {
    // A panel without a CanvasGroup counts as interactable.
    if (Spinning() || !isActive) return false;
    const auto* group = GetComponent<engine::CanvasGroup>();
    return !group || group->interactable();
}

void RewardWheelPanel::Update() {
    if (!spin.Spinning()) return;
    if (spin.Step(engine::Time::deltaTime())) OnSpinEnd();
    // Also runs on the frame the spin ends, after OnSpinEnd, so the wheel comes to rest at the
    // final angle.
    TurnWheel(spin.startAngle);
}

void RewardWheelPanel::BeginSpin(int sector) {
    UISound::Play(kSpinEffect);
    rewardId = sector;
    spin.Begin(sector);
    // Switches the animator on before the pressed trigger is sent to it.
    SetSpinButton(false, true);
    FireSpinTrigger(kPressedTrigger);
    if (auto* close = buttonClose.Get()) close->SetInteractable(false);
}

void RewardWheelPanel::ReleaseSpinButton() {
    if (auto* button = buttonSpin.Get()) button->SetInteractable(true);
    FireSpinTrigger(kNormalTrigger);
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
}

void RewardWheelPanel::SetSpinButton(bool usable, bool animated) {
    if (auto* button = buttonSpin.Get()) button->SetInteractable(usable);
    if (auto* anim = spinAnimator.Get()) anim->SetEnabled(animated);
}

void RewardWheelPanel::FireSpinTrigger(const char* trigger) {
    if (auto* anim = spinAnimator.Get()) anim->SetTrigger(trigger);
}

void RewardWheelPanel::TurnWheel(float degrees) {
    if (auto* wheel = rectTransformWheel.Get()) wheel->transform().SetLocalRotation(degrees);
}
