#pragma once
#include "game/mall/simulation/GuideOneTime.h"

// The hint of the warehouse's collect button, finished when the player first taps it; it never shows a hand.
class GuideWareHouse : public GuideOneTime {
public:
    // The latest created, for the button that finishes it.
    static GuideWareHouse* instance() { return s_instance.Get(); }

protected:
    void Awake() override { s_instance = engine::Ref<GuideWareHouse>(this); }
    std::string GetGuideName() const override { return "warehouse_guide"; }
    void RefreshContent() override { ShowHand(false); }

private:
    static inline engine::Ref<GuideWareHouse> s_instance;
};
