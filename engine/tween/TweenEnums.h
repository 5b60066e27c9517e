#pragma once

namespace engine {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,     // jumps back to the start value
    Yoyo,        // plays backwards, then forwards again
    Incremental, // carries on from where the loop ended
};

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Fast,          // the shorter way round, never more than half a turn
    FastBeyond360, // exactly from the start angle to the end angle (720 spins twice)
    Add,           // the end angle is added to the start angle
};

} // namespace engine
