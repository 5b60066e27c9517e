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
};
