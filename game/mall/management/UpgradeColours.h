#pragma once
#include "engine/core/Math.h"

// The colours of the mall panels' figures and prices.
class UpgradeColours {
public:
    static constexpr engine::Color kPlain{1, 1, 1, 1};
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kBoosted{1, 246.0f / 255.0f, 0, 1};

    // Yellow for a figure a running manager boost raises, else plain.
    static constexpr engine::Color Boosted(bool boosted) { return boosted ? kBoosted : kPlain; }
};
