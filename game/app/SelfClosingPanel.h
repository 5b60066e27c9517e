#pragma once
#include "game/app/UIBasePanel.h"

// A panel that goes by itself a while after it opened, without its closing animation. A close
// that came first (or a new opening) drops the pending one, so it never takes a later opening
// of the panel down early.
class SelfClosingPanel : public UIBasePanel {
public:
    static constexpr float kShowSeconds = 2.0f;

    SelfClosingPanel();

    void OnExit() override;

protected:
    void ScheduleSelfClose();
    virtual void SelfClose() { OnCloseAnimationFinshied(); }

private:
    static constexpr const char* kMethod = "SelfClose";
};
