#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A pop-in: hidden when enabled, it waits `delayTime`, grows to full size over
// `animationTime` with an overshoot, then gives its animator back.
class DelayShow : public engine::Component {
public:
    float delayTime = 0;
    float animationTime = 0.3f;
    engine::Ref<engine::Animator> animator;

protected:
    void OnEnable() override;

private:
    engine::Coroutine Show();
    void SetAnimatorOn(bool on) const;
};
