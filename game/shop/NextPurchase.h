#pragma once
#include "engine/core/Action.h"

// The one-time reward for the first purchase ever. So far it records the reward as paid and
// announces it; its 50x income boost and its toast are not granted yet.
class NextPurchase {
public:
    static constexpr const char* kBoughtKey = "next_purchase";

    static inline engine::Action<> actionChange;

    static bool HasBought();
    // Once ever; later calls do nothing.
    static void SetBought();
};
