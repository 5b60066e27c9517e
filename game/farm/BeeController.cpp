/*
 * Repeats one coroutine that waits a random time, plays the bee's animation once and shows the bee
 * by scale before hiding it again.
 */
#include "game/farm/BeeController.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"

void BeeController::OnEnable() {
    SetScale(0);
    StartCoroutine(Cycle());
}

void BeeController::SetScale(float scale) {
    if (engine::SkeletonAnimation* bee = skeletonAnimation.Get()) bee->transform().SetLocalScale(scale);
}

engine::Coroutine BeeController::Cycle() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(kMinWait, kMaxWait));
        // Started while the scale is still 0, so the bee is already moving when it appears. A full
        // round takes 5.7 seconds plus the random wait.
        if (engine::SkeletonAnimation* bee = skeletonAnimation.Get()) bee->SetAnimation(0, kAnimation, false);
        co_await engine::WaitForSeconds(kShowDelay);
        SetScale(kShownScale);
        co_await engine::WaitForSeconds(kShownSeconds);
        SetScale(0);
        co_await engine::WaitForSeconds(kHiddenSeconds);
    }
}
