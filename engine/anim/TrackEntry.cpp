/*
 * Folds the running track time into one play of the animation: with duration 2, time 5 gives 1
 * when looping and 2 otherwise.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    if (duration <= 0) return 0;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

} // namespace engine
