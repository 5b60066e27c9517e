#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A watchdog over the panel root: once a second it switches off a dimming mask that no panel
// needs any more, so a mask left on by accident never swallows the taps of the screen below.
class UIPanelViews : public engine::Component {
public:
    static constexpr const char* kName = "UIPanelViews";
    static constexpr float kCheckSeconds = 1.0f;

    engine::Ref<engine::GameObject> objMask;

    UIPanelViews();

    // Hides the mask when nothing but the mask (and this watchdog) is active under this object.
    void OnButtonPanelMaskTaped();

protected:
    void Start() override;

private:
    bool OnlyMaskShows(const engine::GameObject* go) const;
};
