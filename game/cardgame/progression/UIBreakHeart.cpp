/*
 * Plays the burst once and times the sound and the closing with two named delayed calls, both
 * counted from OnEnter and independent of the animation's actual end.
 */
#include "game/cardgame/progression/UIBreakHeart.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/app/UISound.h"

void UIBreakHeart::Awake() {
    RegisterMethod("PlayeBreakSound", [this] { PlayeBreakSound(); });
    RegisterMethod("Finish", [this] { Finish(); });
}

void UIBreakHeart::OnEnter() {
    UIBasePanel::OnEnter();
    if (engine::SkeletonAnimation* skeleton = sg.Get()) {
        // Finish switches the skeleton off, so a second showing has to switch it on before
        // playing.
        skeleton->gameObject()->SetActive(true);
        skeleton->SetAnimation(0, kAnimation, false);
    }
    Invoke("PlayeBreakSound", kBreakSoundSeconds);
    Invoke("Finish", kFinishSeconds);
}

void UIBreakHeart::PlayeBreakSound() { UISound::Play("balloon_bust"); }

void UIBreakHeart::Finish() {
    if (engine::SkeletonAnimation* skeleton = sg.Get()) skeleton->gameObject()->SetActive(false);
    // Already gone by another way, it has nothing left to close.
    if (isActive) Close();
}
