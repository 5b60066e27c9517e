/*
 * Runs the celebration as a coroutine that advances a speed-scaled clock frame by frame, plays the
 * firework sound once and finally closes the owning panel.
 */
#include "game/cardgame/progression/UILevelCompletedContent.h"

#include "engine/core/Time.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/UILevelCompleted.h"

void UILevelCompletedContent::Play() {
    StopAllCoroutines();
    speed = 1;
    StartCoroutine(Animate());
}

engine::Coroutine UILevelCompletedContent::Animate() {
    bool fireworks = false;
    for (float t = 0; t < kLength; t += engine::Time::deltaTime() * speed) {
        if (!fireworks && t >= kFireworksAt) {
            fireworks = true;
            OnShowFireworks();
        }
        co_await engine::NextFrame();
    }
    // One long or sped-up frame can jump from before 0.6 past 2.0; the sound then plays here.
    if (!fireworks) OnShowFireworks();
    OnAinimaitonFinish();
}

void UILevelCompletedContent::OnShowFireworks() { UISound::Play("wonderful_firework"); }

void UILevelCompletedContent::OnAinimaitonFinish() {
    if (UILevelCompleted* panel = uILevelCompleted.Get()) panel->Close();
}
