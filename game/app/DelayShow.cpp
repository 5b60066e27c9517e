/*
 * Runs the pop-in as one coroutine, started on each enabling after the scale is zeroed and the
 * animator switched off.
 */
#include "game/app/DelayShow.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

void DelayShow::OnEnable() {
    transform().SetLocalScale(0.0f);
    SetAnimatorOn(false);
    StartCoroutine(Show());
}

engine::Coroutine DelayShow::Show() {
    co_await engine::WaitForSeconds(delayTime);
    engine::Tweens::DOScale(transform(), 1.0f, animationTime).SetEase(engine::Ease::OutBack);
    // The tween is not awaited itself, so its length is waited out here.
    co_await engine::WaitForSeconds(animationTime);
    SetAnimatorOn(true);
}

void DelayShow::SetAnimatorOn(bool on) const {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}
