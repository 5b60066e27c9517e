/*
 * Composites shapes, masks and other canvases into a block of RGBA8 bytes with straight alpha. The
 * mask and canvas methods hand their pixels to Blend, which clips to the canvas and does the
 * source-over arithmetic, so their input may hang over an edge. BlendRow bypasses it for opaque
 * runs and therefore clips by itself. Colours are floats while they are mixed and are rounded back
 * to bytes after each blend.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rounds to the nearest byte instead of truncating: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps
// the cast in range.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

Color Paint::At(float y) const {
    // The second test also keeps the division below from a zero or reversed height.
    if (top == bottom || y1 <= y0) return top;
    const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
    return Color::Lerp(top, bottom, t);
}

// The buffer size reads m_w and m_h, so both must stay declared before m_px. Negative sizes become
// 0, and new pixels start fully transparent.
PixelCanvas::PixelCanvas(int width, int height)
    : m_w(std::max(width, 0)), m_h(std::max(height, 0)), m_px(static_cast<size_t>(m_w) * m_h * 4, 0) {}

void PixelCanvas::Clear(Color c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < m_px.size(); i += 4) std::copy(px, px + 4, m_px.begin() + static_cast<long>(i));
}

Color PixelCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return {0, 0, 0, 0};
    const uint8_t* p = &m_px[(static_cast<size_t>(y) * m_w + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    uint8_t* p = &m_px[(static_cast<size_t>(y) * m_w + x) * 4];
    const float sa = c.a * coverage;
    // Must come before the shortcut below, which would otherwise write the colour into a
    // transparent pixel that is not covered at all.
    if (sa <= 0) return;
    if (sa == 1.0f || p[3] == 0) {
        // Nothing of the old pixel shows through: the general formula reduces to the source.
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(sa);
        return;
    }
    const float da = p[3] / 255.f;
    // Colours are weighted by their share of the resulting alpha, as straight alpha needs. With sa
    // and da both 0.5, oa is 0.75, and the new colour counts for 2/3, the old for 1/3.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const float kd = da * (1 - sa) / oa, ks = sa / oa;
    p[0] = ToByte(c.r * ks + p[0] / 255.f * kd);
    p[1] = ToByte(c.g * ks + p[1] / 255.f * kd);
    p[2] = ToByte(c.b * ks + p[2] / 255.f * kd);
    p[3] = ToByte(oa);
}

void PixelCanvas::BlendRow(int x0, int x1, int y, Color c) {
    if (y < 0 || y >= m_h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_w);
    if (c.a != 1.0f) {
        for (int x = x0; x < x1; ++x) Blend(x, y, c, 1.0f);
        return;
    }
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
    uint8_t* row = &m_px[static_cast<size_t>(y) * m_w * 4];
    for (int x = x0; x < x1; ++x) std::copy(px, px + 4, row + x * 4);
}

void PixelCanvas::BlendMask(const uint8_t* mask, int mw, int mh, int mpitch, int x, int y, Color c) {
    for (int j = 0; j < mh; ++j)
        for (int i = 0; i < mw; ++i)
            if (const uint8_t a = mask[j * mpitch + i]) Blend(x + i, y + j, c, a / 255.f);
}

// Each mask pixel goes to the opposite place in the same box: in a 3 x 2 mask, (0, 0) lands on (2,
// 1).
void PixelCanvas::BlendMaskRotated180(const uint8_t* mask, int mw, int mh, int mpitch, int x, int y, Color c) {
    for (int j = 0; j < mh; ++j)
        for (int i = 0; i < mw; ++i)
            if (const uint8_t a = mask[j * mpitch + i]) Blend(x + (mw - 1 - i), y + (mh - 1 - j), c, a / 255.f);
}

void PixelCanvas::Draw(const PixelCanvas& src, int x, int y) {
    for (int j = 0; j < src.m_h; ++j)
        for (int i = 0; i < src.m_w; ++i) {
            const Color c = src.Get(i, j);
            // The source alpha goes in as coverage with the colour's own alpha set to 1; passing
            // it in both places would square it.
            if (c.a > 0) Blend(x + i, y + j, {c.r, c.g, c.b, 1}, c.a);
        }
}

void PixelCanvas::DrawScaled(const PixelCanvas& src, float x, float y, float w, float h) {
    if (src.empty() || w <= 0 || h <= 0) return;
    // Each pixel the rect touches is visited: x = 1.5 and w = 2 give columns 1 to 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(m_w, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(m_h, static_cast<int>(std::ceil(y + h)));
    const float sx = src.m_w / w, sy = src.m_h / h;
    for (int j = y0; j < y1; ++j) {
        // Maps pixel centres to texel centres. Two texels over four pixels give -0.25, 0.25, 0.75
        // and 1.25; the clamps below turn the outer two into the plain edge texels.
        const float v = (j + 0.5f - y) * sy - 0.5f;
        const int v0 = std::clamp(static_cast<int>(std::floor(v)), 0, src.m_h - 1);
        const int v1 = std::min(v0 + 1, src.m_h - 1);
        const float fv = std::clamp(v - v0, 0.0f, 1.0f);
        for (int i = x0; i < x1; ++i) {
            const float u = (i + 0.5f - x) * sx - 0.5f;
            const int u0 = std::clamp(static_cast<int>(std::floor(u)), 0, src.m_w - 1);
            const int u1 = std::min(u0 + 1, src.m_w - 1);
            const float fu = std::clamp(u - u0, 0.0f, 1.0f);
            const Color a = Color::Lerp(src.Get(u0, v0), src.Get(u1, v0), fu);
            const Color b = Color::Lerp(src.Get(u0, v1), src.Get(u1, v1), fu);
            const Color c = Color::Lerp(a, b, fv);
            if (c.a > 0) Blend(i, j, {c.r, c.g, c.b, 1}, c.a);
        }
    }
}

// One nonzero alpha byte is enough, so even a faint pixel counts. An empty canvas gives false.
bool PixelCanvas::AnyOpaque() const {
    for (size_t i = 3; i < m_px.size(); i += 4)
        if (m_px[i] != 0) return true;
    return false;
}

} // namespace engine
