#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Base of every pop-up panel. The open/close order of these operations is the panel's life
// cycle; the panel manager drives it. A panel closes by the trigger "close": its closing
// animation ends in OnCloseAnimationFinshied, which takes it off the panel stack.
class UIBasePanel : public engine::Component {
public:
    static constexpr const char* kOpenTrigger = "open";
    static constexpr const char* kCloseTrigger = "close";

    engine::Ref<engine::Animator> animator;
    bool isActive = false;
    // Set by a view's pop-up queue; the panel's close runs that queue again.
    bool shouldCheckPopUp = false;

    UIBasePanel();

    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit();
    // The end of the closing animation, or a close that skips it.
    virtual void OnCloseAnimationFinshied();
    virtual void OnOpenAnimationFinshied() {}
    virtual void RefreshContent() {}

    // Finds the panel's animator, on the panel object or below it.
    void Init();
    // Plays the closing animation; a panel without one closes at once.
    void Close();
    void OnCloseButtonTaped();
    void InactivePanel();

private:
    void RunViewPopUpQueue();
    void SetInteractable(bool on);
};
