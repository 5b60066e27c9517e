#pragma once
#include <cstdint>

// Why the out-of-moves panel opened.
enum class DoubleCheckType : std::int32_t {
    LoseALife = 0,    // four or more table cards left
    LeftFewCards = 1, // fewer than four table cards left
};
