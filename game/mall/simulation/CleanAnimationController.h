/*
 * Holds the figures, the group object that is shown and hidden around them, and the fireworks
 * handle for two coroutines that the caller starts separately.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {
class SkeletonAnimation;
}

// The cleaning show of a store being opened: three cleaners, then fireworks.
class CleanAnimationController : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> sgCollectGarbage;
    engine::Ref<engine::SkeletonAnimation> sgDusting;
    engine::Ref<engine::SkeletonAnimation> sgSWeep;
    engine::Ref<engine::GameObject> cleaning;
    // Set by Cleaning and read at the end of Fireworks; empty until the object is created.
    engine::Ref<engine::GameObject> goFireworks;

    void StartCleaning();
    void StartFireworks();

private:
    engine::Coroutine Cleaning();
    engine::Coroutine Fireworks();
    static void Play(const engine::Ref<engine::SkeletonAnimation>& figure, const char* animation);
};
