#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

// Borders along one axis, shrunk together when the span is too short for them.
void Fit(float span, float& low, float& high) {
    low = std::max(low, 0.0f);
    high = std::max(high, 0.0f);
    const float both = low + high;
    if (both > span && both > 0) {
        const float k = std::max(span, 0.0f) / both;
        low *= k;
        high *= k;
    }
}

} // namespace

int NineSlice::Build(Rect r, const SpriteRegistry::Border& b, Vec2 native, Piece (&out)[kMaxPieces]) {
    if (native.x <= 0 || native.y <= 0) return 0;
    // Texture coordinates come from the borders as painted; positions from
    // the borders as they fit.
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    Fit(native.x, left, right);
    Fit(native.y, bottom, top);
    const float us[4] = {0, left / native.x, 1 - right / native.x, 1};
    const float vs[4] = {1, 1 - bottom / native.y, top / native.y, 0};
    Fit(r.w, left, right);
    Fit(r.h, bottom, top);
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0 || h <= 0) continue;
            out[n++] = {{xs[col], ys[row], w, h}, us[col], vs[row + 1], us[col + 1], vs[row]};
        }
    return n;
}

} // namespace engine
