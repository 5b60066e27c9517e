#pragma once
#include "engine/core/Component.h"

// A tutorial arrow that shows only while no other arrow of its kind is up: one counter for
// every arrow of the process.
class OnlyOneGuide : public engine::Component {
public:
    // 1 while an arrow shows through this gate, 0 when none does.
    static inline int count = 0;

    // Shows this arrow unless an arrow (this one or another) is up already.
    void Show();
    // Withdraws this arrow when it is the one shown; a waiting arrow leaves the gate alone.
    void Hide();
    bool HoldsGate() const { return m_holds; }

protected:
    void OnEnable() override;
    // An arrow that goes away while up (its screen hidden, or the scene reloaded after a mall
    // switch) must not keep every other arrow, and the home queue's play panel, waiting.
    void OnDisable() override;

private:
    void Release();

    bool m_holds = false;
};
