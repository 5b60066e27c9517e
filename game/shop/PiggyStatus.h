#pragma once
#include <cstdint>

// The state of the current piggy bank.
enum class PiggyStatus : std::int32_t {
    NotReady = 0,
    NewPiggy = 1,
    CanNotBuy = 2,
    ReadyToBuy = 3,
    Full = 4,
};
