#pragma once
#include <array>

// The store upgrade panel. So far its table of levels per upgrade mode (x1, x10, x50, max),
// which the store's quick upgrade shares.
class UIUpgradeFloor {
public:
    static constexpr std::array<int, 4> expectedSteps = {1, 10, 50, 799};
};
