#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

// A bee that now and then shows on the home map for a few seconds.
class BeeController : public engine::Component {
public:
    static constexpr float kMinWait = 1;
    static constexpr float kMaxWait = 3;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kShownSeconds = 4.6f;
    static constexpr float kHiddenSeconds = 1;
    // The bee's template is drawn at its visible size.
    static constexpr float kShownScale = 1;
    static constexpr const char* kAnimation = "animation";

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

protected:
    void OnEnable() override;

private:
    engine::Coroutine Cycle();
    void SetScale(float scale);
};
