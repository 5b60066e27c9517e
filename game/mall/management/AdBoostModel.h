#pragma once
#include "engine/platform/Ticks.h"

// A mall's video ad boost as stored: when it started and how long it runs, both on the game
// clock. Zero length means it never ran.
struct AdBoostTimer {
    engine::Ticks start = 0;
    engine::Ticks total = 0;

    // Seconds left at `now`, never more than the boost's own length: a clock set back before
    // the start must not turn the gap into extra boosted time.
    double LeftSeconds(engine::Ticks now) const;
    // The timer after one more video of `perVideo`, with at most `cap` left.
    AdBoostTimer AfterVideo(engine::Ticks now, engine::Ticks perVideo, engine::Ticks cap) const;
};

// The video ad boost of each mall: rewarded videos add hours up to a maximum, and while it runs
// the mall's income is multiplied. Research lengthens the hours, raises the maximum and
// strengthens the factor; it is read at each use, so hours already stored stay as they were.
class AdBoostModel {
public:
    static constexpr double kHoursPerVideo = 4;
    static constexpr double kMaxHours = 32;
    static constexpr double kFactor = 2;
    // The blue research items behind the three figures.
    static constexpr int kResearchTree = 1;
    static constexpr int kHoursItem = 1;
    static constexpr int kMaxItem = 3;
    static constexpr int kFactorItem = 5;

    static double HoursPerVideo();
    static double MaxHours();
    // The income factor while a boost runs.
    static double BoostFactor();

    static AdBoostTimer Read(int cashType, int building);
    static void Write(int cashType, int building, const AdBoostTimer& timer);
    // Seconds left of the mall's boost on the game clock; 0 when it ended, never ran, or there
    // is no clock.
    static double GetTimeLeftSeconds(int cashType, int building);
    // One watched video's hours for the mall; false (nothing stored) without a game clock.
    static bool AddVideo(int cashType, int building);
};
