/*
 * Each enable schedules PlayLogo by its registered name; the looping "standby" is queued behind
 * "into" on the same track.
 */
#include "game/app/LogoController.h"

void LogoController::Awake() {
    RegisterMethod("PlayLogo", [this] { PlayLogo(); });
}

void LogoController::OnEnable() { Invoke("PlayLogo", kDelay); }

void LogoController::PlayLogo() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    skeleton->SetAnimation(0, "into", false);
    skeleton->AddAnimation(0, "standby", true, 0);
}
