#pragma once

// What an animal slot shows: filling its step, full and waiting for the tap, growing, grown.
enum class AnimalStatus {
    receiveSeed = 0,
    canGrow = 1,
    growing = 2,
    finished = 3,
    invalid = 4,
};
