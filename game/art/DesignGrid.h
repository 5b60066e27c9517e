#pragma once
#include <algorithm>

#include "engine/render/PixelCanvas.h"

// Maps a 64-unit design square onto a sprite's canvas, centred, so icons are drawn once in design
// units whatever size they are painted at.
struct DesignGrid {
    float k, ox, oy;
    explicit DesignGrid(const engine::PixelCanvas& c)
        : k(std::min(c.width(), c.height()) / 64.0f), ox((c.width() - 64 * k) / 2), oy((c.height() - 64 * k) / 2) {}
    float X(float u) const { return ox + u * k; }
    float Y(float v) const { return oy + v * k; }
    float L(float u) const { return u * k; }
    float Outline() const { return std::max(1.0f, 3 * k); }
};
