#pragma once
#include "engine/core/Component.h"

// Base of every pop-up panel. The open/close order of these operations is the
// panel's life cycle; the panel manager drives it.
class UIBasePanel : public engine::Component {
public:
    bool isActive = false;
    // Set by a view's pop-up queue; the panel's close runs that queue again.
    bool shouldCheckPopUp = false;

    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit();
    virtual void OnCloseAnimationFinshied();
    virtual void OnOpenAnimationFinshied() {}
    virtual void RefreshContent() {}

    void InactivePanel();
};
