#pragma once

namespace engine {

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static constexpr RectOffset All(float v) { return {v, v, v, v}; }
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

} // namespace engine
