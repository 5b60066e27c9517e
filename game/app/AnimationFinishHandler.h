#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class UIBasePanel;

// Sits beside a panel's animator and hands the animation's events to the panel: the end of the
// closing animation closes it. A tap while the animation plays hurries it on.
class AnimationFinishHandler : public engine::Component {
public:
    static constexpr float kHurrySpeed = 6;

    engine::Ref<UIBasePanel> panel;
    engine::Ref<engine::Animator> animator;

    AnimationFinishHandler();

    void OnButtonFinishTaped();
    void OnEventFinish();
    void OnEventOpened();

protected:
    void OnEnable() override;
};
