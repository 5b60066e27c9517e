#pragma once
#include "game/mall/simulation/GuideOneTime.h"

// The hint of the elevator's collect button, finished when the player first taps it; it never shows a hand.
class GuideElevator : public GuideOneTime {
public:
    // The latest created, for the button that finishes it.
    static GuideElevator* instance() { return s_instance.Get(); }

protected:
    void Awake() override { s_instance = engine::Ref<GuideElevator>(this); }
    std::string GetGuideName() const override { return "elevator_guide"; }
    void RefreshContent() override { ShowHand(false); }

private:
    static inline engine::Ref<GuideElevator> s_instance;
};
