#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/app/UIBasePanel.h"
#include "game/liveops/WheelSpin.h"

namespace engine {
class Animator;
}

// A panel whose wheel turns after a spin tap, one frame at a time, and pays its sector when it
// stands. While it turns neither of its buttons acts, and a panel that is closing takes no
// spin tap.
class RewardWheelPanel : public UIBasePanel {
public:
    static constexpr const char* kPressedTrigger = "pressed";
    static constexpr const char* kNormalTrigger = "normal";
    static constexpr const char* kSpinEffect = "spin";
    static constexpr float kRefreshDelay = 2;

    engine::Ref<engine::GameObject> rectTransformWheel;
    engine::Ref<engine::Button> buttonSpin;
    // The spin button's own states "pressed" and "normal".
    engine::Ref<engine::Animator> spinAnimator;
    engine::Ref<engine::Button> buttonClose;
    WheelSpin spin;
    // The sector the running spin is turning to.
    int rewardId = 0;

    RewardWheelPanel();

    void OnEnter() override;
    bool Spinning() const { return spin.Spinning(); }
    // No spin runs and the panel is not on its way out.
    bool TakesTaps() const;

protected:
    void Update() override;
    // The wheel has stopped at `rewardId`.
    virtual void OnSpinEnd() = 0;

    void BeginSpin(int sector);
    // The spin button back to usable after a spin.
    void ReleaseSpinButton();
    void SetSpinButton(bool usable, bool animated);
    void FireSpinTrigger(const char* trigger);
    void TurnWheel(float degrees);
};
