/*
 * Runs a timed show in two separate coroutines. One steps three figures through their animations
 * and creates a fireworks object; the other plays the sounds and then destroys that object.
 * Neither starts the other, so the caller decides when each begins, and goFireworks is what links
 * them.
 */
#include "game/mall/simulation/CleanAnimationController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/StationSound.h"

using engine::Coroutine;
using engine::WaitForSeconds;

// A figure that is gone or lacks the animation is skipped, so the rest of the show keeps its
// timing.
void CleanAnimationController::Play(const engine::Ref<engine::SkeletonAnimation>& figure, const char* animation) {
    if (engine::SkeletonAnimation* s = figure.Get(); s && s->HasAnimation(animation)) s->SetAnimation(0, animation, false);
}

void CleanAnimationController::StartCleaning() { StartCoroutine(Cleaning()); }

void CleanAnimationController::StartFireworks() { StartCoroutine(Fireworks()); }

Coroutine CleanAnimationController::Cleaning() {
    if (engine::GameObject* c = cleaning.Get()) c->SetActive(true);
    Play(sgCollectGarbage, "animation");
    Play(sgDusting, "animation");
    Play(sgSWeep, "animation");
    co_await WaitForSeconds(0.333f);
    Play(sgSWeep, "animation2");
    co_await WaitForSeconds(0.334f);
    Play(sgDusting, "animation2");
    // Over the mall screen's HUD, or on the show itself where no screen runs.
    GameUIController* screen = GameUIController::currentInstance();
    engine::GameObject* parent = screen && screen->transformFireworksParent ? screen->transformFireworksParent.Get() : gameObject();
    if (engine::GameObject* fw = engine::Resources::Instantiate("UIPanel/PassFireworks", parent)) {
        fw->SetName("PassFireworks");
        goFireworks = fw->ref();
    }
    // The figures disappear about 2.57 seconds after the start (0.333 + 0.334 + 1.9), while the
    // fireworks object stays for the other coroutine to remove.
    co_await WaitForSeconds(1.9f);
    if (engine::GameObject* c = cleaning.Get()) c->SetActive(false);
}

Coroutine CleanAnimationController::Fireworks() {
    StationSound::Play("firework_up");
    co_await WaitForSeconds(0.1f);
    StationSound::Play("firework_up");
    co_await WaitForSeconds(0.5f);
    StationSound::Play("firework_explode2");
    co_await WaitForSeconds(1.0f);
    StationSound::Play("firework_explode2");
    co_await WaitForSeconds(0.5f);
    StationSound::Play("firework_explode1");
    co_await WaitForSeconds(0.85f);
    // Reached 2.95 seconds after StartFireworks; Cleaning must have created the object by then for
    // this to remove it.
    if (engine::GameObject* fw = goFireworks.Get()) engine::GameObject::Destroy(fw);
}
