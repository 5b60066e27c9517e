#pragma once
#include <cmath>

#include "engine/core/Math.h"

// The winding road of one level-map page, in page units (x from the page's centre, y up from
// its bottom edge). It leaves and enters every page at the centre, so pages stacked on each
// other join into one road; the painter draws it and the map's buttons stand on it.
struct MapPath {
    static constexpr float kPageWidth = 720;
    static constexpr float kPageHeight = 2048;
    static constexpr float kAmplitude = 190;
    static constexpr float kTurnsPerPage = 2;
    static constexpr float kTwoPi = 6.28318531f;

    static float X(float y) { return kAmplitude * std::sin(kTwoPi * kTurnsPerPage * y / kPageHeight); }
    static float Slope(float y) {
        return kAmplitude * kTwoPi * kTurnsPerPage / kPageHeight * std::cos(kTwoPi * kTurnsPerPage * y / kPageHeight);
    }
    // Stop `k` of `count` evenly spread stops on the page.
    static engine::Vec2 Stop(int k, int count) {
        const float y = (static_cast<float>(k) + 0.5f) * kPageHeight / static_cast<float>(count);
        return {X(y), y};
    }
};
