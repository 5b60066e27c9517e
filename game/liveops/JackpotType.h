#pragma once
#include <cstdint>

// Where the jackpot board stands in its drop cycle.
enum class JackpotType : std::int32_t {
    End = 0,     // a slot was hit; the reward is on its way
    Loading = 1, // the ball rests at its start, ready to drop
    Playing = 2, // a ball is falling
};
