/*
 * Passes animation events on to the panel and speeds the animator up on a tap, skipping whichever
 * reference is empty.
 */
#include "game/app/AnimationFinishHandler.h"

#include "engine/anim/Animator.h"
#include "game/app/UIBasePanel.h"

AnimationFinishHandler::AnimationFinishHandler() {
    RegisterMethod("OnEventFinish", [this] { OnEventFinish(); });
    RegisterMethod("OnEventOpened", [this] { OnEventOpened(); });
}

// Undoes the hurry of an earlier tap, so a panel enabled again starts at normal speed.
void AnimationFinishHandler::OnEnable() {
    if (engine::Animator* a = animator.Get()) a->SetSpeed(1);
}

void AnimationFinishHandler::OnButtonFinishTaped() {
    if (engine::Animator* a = animator.Get()) a->SetSpeed(kHurrySpeed);
}

void AnimationFinishHandler::OnEventFinish() {
    if (UIBasePanel* p = panel.Get()) p->OnCloseAnimationFinshied();
}

void AnimationFinishHandler::OnEventOpened() {
    if (UIBasePanel* p = panel.Get()) p->OnOpenAnimationFinshied();
}
