#pragma once
#include <cstdint>

// The colour of a scored pair as the combo banner follows it. RedBlack is a mixed pair, and
// also "no run yet".
enum class MatchColor : int32_t {
    RedRed = 0,
    BlackBlack = 1,
    RedBlack = 2,
};
