#include "game/mall/simulation/CleanAnimationController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "game/mall/simulation/StationSound.h"

using engine::Coroutine;
using engine::WaitForSeconds;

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
    engine::GameObject* parent = fireworksParent ? fireworksParent.Get() : gameObject();
    if (engine::GameObject* fw = engine::Resources::Instantiate("UIPanel/PassFireworks", parent)) {
        fw->SetName("PassFireworks");
        goFireworks = fw->ref();
    }
    co_await WaitForSeconds(1.9f);
    if (engine::GameObject* c = cleaning.Get()) c->SetActive(false);
}

void CleanAnimationController::Pop(const char* animation) { StationSound::Play(animation); }

Coroutine CleanAnimationController::Fireworks() {
    Pop("firework_up");
    co_await WaitForSeconds(0.1f);
    Pop("firework_up");
    co_await WaitForSeconds(0.5f);
    Pop("firework_explode2");
    co_await WaitForSeconds(1.0f);
    Pop("firework_explode2");
    co_await WaitForSeconds(0.5f);
    Pop("firework_explode1");
    co_await WaitForSeconds(0.85f);
    if (engine::GameObject* fw = goFireworks.Get()) engine::GameObject::Destroy(fw);
}
