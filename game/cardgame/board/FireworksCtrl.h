#pragma once
#include "engine/core/Component.h"
#include "engine/sched/Coroutine.h"

// A fireworks celebration that hides itself: shown by ShowFireworks, it plays its rising and
// bursting sounds and hides again when the last burst has faded.
class FireworksCtrl : public engine::Component {
public:
    void ShowFireworks();

protected:
    void Awake() override;

private:
    engine::Coroutine Disable();

    bool shown = false; // shown before its first activation, it must not hide itself then
};
