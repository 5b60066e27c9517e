#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A second panel base of the same shape as UIBasePanel for panels that their owner shows and
// hides itself: its animator follows the integer "status" (1 open, -1 closing) instead of
// triggers. The panel manager cannot open it, and its close never touches the manager's stack.
class BasePanel : public engine::Component {
public:
    static constexpr const char* kStatus = "status";

    engine::Ref<engine::Animator> animator;
    bool isActive = false;

    BasePanel();

    void Init();
    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume();
    virtual void OnExit();
    virtual void OnOpenAnimationFinshied() {}
    virtual void RefreshContent() {}

    void OnCloseButtonTaped();
    void OnCloseAnimationFinshied();
    void InactivePanel();

private:
    void SetStatus(int status);
};
