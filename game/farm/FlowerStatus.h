#pragma once

// What a flower slot shows: filling a step, playing a growth, or grown and blooming.
enum class FlowerStatus {
    receiveSeed = 0,
    growing = 1,
    blossom = 2,
    invalid = 3,
};
