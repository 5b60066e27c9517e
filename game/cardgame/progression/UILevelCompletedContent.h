#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

class UILevelCompleted;

// The level-completed celebration's animation: fireworks part way, the panel's close at the
// end. A tap plays the rest six times as fast.
class UILevelCompletedContent : public engine::Component {
public:
    static constexpr float kFireworksAt = 0.6f;
    static constexpr float kLength = 2.0f;
    static constexpr float kFastSpeed = 6;

    engine::Ref<UILevelCompleted> uILevelCompleted;
    float speed = 1;

    // Starts the animation over at normal speed.
    void Play();
    void OnShowFireworks();
    void OnButtonFinishTaped() { speed = kFastSpeed; }
    void OnAinimaitonFinish();

private:
    engine::Coroutine Animate();
};
