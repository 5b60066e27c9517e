/*
 * Difficulty grades with explicit 32-bit values, rising from 0 to 3.
 */
#pragma once
#include <cstdint>

enum class LevelDifficulty : std::int32_t {
    normal = 0,
    hard = 1,
    superHard = 2,
    nightmarishlyHard = 3,
};
