#pragma once
#include <cstdint>

namespace engine {

// Frame time as the game sees it. Paused time never reaches it.
class Time {
public:
    static float deltaTime() { return s_delta; }
    static double time() { return s_time; }
    static int64_t frameCount() { return s_frames; }

    // Driven by the frame loop.
    static void Advance(float dt) {
        s_delta = dt;
        s_time += dt;
        ++s_frames;
    }
    static void Reset() {
        s_delta = 0;
        s_time = 0;
        s_frames = 0;
    }

private:
    static inline float s_delta = 0;
    static inline double s_time = 0;
    static inline int64_t s_frames = 0;
};

} // namespace engine
