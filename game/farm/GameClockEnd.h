#pragma once
#include <string_view>

// The end of a timed farm feature (an offer, the rain), kept under one key as game-clock ticks
// in decimal text; "0" means the feature never ran.
class GameClockEnd {
public:
    // Whole seconds from the game clock to the stored end: 0 when it never ran, -1 when the
    // stored end is negative or not later than the clock.
    static int SecondsLeft(std::string_view key);
    // A running end moves on by `seconds`; an ended (or never begun) one starts again from the
    // game clock. With `maxAheadSeconds` above 0 the new end lies at most that far ahead.
    static void Extend(std::string_view key, double seconds, double maxAheadSeconds = 0);
    // An end lying more than `maxAheadSeconds` ahead (the clock was set back) is brought back
    // to that limit, so that it never runs longer than the feature allows.
    static void CutBack(std::string_view key, double maxAheadSeconds);
};
