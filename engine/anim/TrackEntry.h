#pragma once
#include <string>

#include "engine/core/Action.h"

namespace engine {

// One animation playing or queued on a track of a SkeletonAnimation. Held by
// shared pointer, so a caller may keep one after it has ended.
class TrackEntry {
public:
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    // Queued: track time of the entry before at which this one takes over.
    // Current: seconds still to wait before its time runs.
    float delay = 0;
    float trackTime = 0; // seconds played
    float duration = 0;  // length of one play of the animation
    float timeScale = 1;
    float lastTime = -1; // track time up to which events were raised; -1: none yet

    // Raised when it becomes current, at each loop end (or its end), and when
    // it is replaced or cleared.
    Action<TrackEntry&> started;
    Action<TrackEntry&> completed;
    Action<TrackEntry&> ended;
    // A named event of the animation was passed.
    Action<TrackEntry&, const std::string&> eventFired;

    bool IsComplete() const { return trackTime >= duration; }
    // Track time within the current loop.
    float AnimationTime() const;
};

} // namespace engine
