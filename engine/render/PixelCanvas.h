#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a shape is filled: one colour, or a vertical gradient from `top` at
// row y0 to `bottom` at row y1.
struct Paint {
    Color top, bottom;
    float y0 = 0, y1 = 1;
    static Paint Solid(Color c) { return {c, c, 0, 1}; }
    static Paint Vertical(Color top, Color bottom, float y0, float y1) { return {top, bottom, y0, y1}; }
    Color At(float y) const;
};

// An RGBA8 image (straight alpha, rows top to bottom) that sprite painters
// draw into with anti-aliased shapes. Coordinates are pixels, y down.
class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height);

    int width() const { return m_w; }
    int height() const { return m_h; }
    bool empty() const { return m_w <= 0 || m_h <= 0; }
    const uint8_t* data() const { return m_px.data(); }
    uint8_t* data() { return m_px.data(); }
    int pitch() const { return m_w * 4; }

    void Clear(Color c = Color{0, 0, 0, 0});
    Color Get(int x, int y) const;
    // Blends `c` over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Color c, float coverage);

    // Fills the region where `sdf(x, y)` (signed distance in pixels, negative
    // inside) is below zero, anti-aliased over one pixel, within the bounds
    // [x0, x1) x [y0, y1). `soft` widens the edge (shadows).
    // `sdf` must not change faster than the distance moved (true of exact
    // distances and of their min, max, abs and offsets): blocks of pixels
    // wholly inside or outside are told from their centre alone.
    template <class Sdf>
    void Fill(const Sdf& sdf, const Paint& paint, float x0, float y0, float x1, float y1, float soft = 1.0f);

    // Blends an alpha mask (one byte per pixel) in one colour, top-left at (x, y).
    void BlendMask(const uint8_t* mask, int maskW, int maskH, int maskPitch, int x, int y, Color c);
    // Same, rotated half a turn (the bottom-right corner index of a card).
    void BlendMaskRotated180(const uint8_t* mask, int maskW, int maskH, int maskPitch, int x, int y, Color c);
    // Blends another canvas over this one, top-left at (x, y).
    void Draw(const PixelCanvas& src, int x, int y);
    // Blends a canvas scaled into the rect (bilinear), for bitmap sprites.
    void DrawScaled(const PixelCanvas& src, float x, float y, float w, float h);

    bool AnyOpaque() const;

private:
    // Blocks are split in four per side down to kPixelBlock, then evaluated per pixel.
    static constexpr int kTopBlock = 64, kPixelBlock = 4;
    // Float rounding in a distance is far below this (pixels).
    static constexpr float kSlack = 0.01f;

    template <class Sdf>
    void FillBlocks(const Sdf& sdf, const Paint& paint, int x0, int y0, int x1, int y1, float soft, int size);
    template <class Sdf>
    void FillPixels(const Sdf& sdf, const Paint& paint, int x0, int y0, int x1, int y1, float inv);
    // Blends `c` at full coverage over the pixels [x0, x1) of row y.
    void BlendRow(int x0, int x1, int y, Color c);

    int m_w = 0, m_h = 0;
    std::vector<uint8_t> m_px;
};

template <class Sdf>
void PixelCanvas::Fill(const Sdf& sdf, const Paint& paint, float fx0, float fy0, float fx1, float fy1, float soft) {
    const int x0 = fx0 < 0 ? 0 : static_cast<int>(fx0);
    const int y0 = fy0 < 0 ? 0 : static_cast<int>(fy0);
    const int x1 = fx1 > m_w ? m_w : static_cast<int>(fx1 + 1);
    const int y1 = fy1 > m_h ? m_h : static_cast<int>(fy1 + 1);
    FillBlocks(sdf, paint, x0, y0, x1, y1, soft > 0 ? soft : 1.0f, kTopBlock);
}

template <class Sdf>
void PixelCanvas::FillBlocks(const Sdf& sdf, const Paint& paint, int x0, int y0, int x1, int y1, float soft, int size) {
    // A pixel is skipped when its coverage 0.5 - d / soft is at most 0 and
    // fully covered when it is at least 1; the distance anywhere in a block is
    // the centre's give or take the half diagonal.
    const float edge = 0.5f * soft;
    for (int by = y0; by < y1; by += size) {
        const int ey = by + size < y1 ? by + size : y1;
        for (int bx = x0; bx < x1; bx += size) {
            const int ex = bx + size < x1 ? bx + size : x1;
            const float hx = (ex - bx - 1) * 0.5f, hy = (ey - by - 1) * 0.5f;
            const float reach = std::sqrt(hx * hx + hy * hy) + kSlack;
            const float d = sdf((bx + ex) * 0.5f, (by + ey) * 0.5f);
            if (d - reach >= edge) continue;
            if (d + reach <= -edge) {
                for (int y = by; y < ey; ++y) BlendRow(bx, ex, y, paint.At(y + 0.5f));
            } else if (size > kPixelBlock) {
                FillBlocks(sdf, paint, bx, by, ex, ey, soft, size / 4);
            } else {
                FillPixels(sdf, paint, bx, by, ex, ey, 1.0f / soft);
            }
        }
    }
}

template <class Sdf>
void PixelCanvas::FillPixels(const Sdf& sdf, const Paint& paint, int x0, int y0, int x1, int y1, float inv) {
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        const Color c = paint.At(py);
        for (int x = x0; x < x1; ++x) {
            const float d = sdf(x + 0.5f, py);
            const float cov = 0.5f - d * inv;
            if (cov <= 0) continue;
            Blend(x, y, c, cov >= 1 ? 1.0f : cov);
        }
    }
}

} // namespace engine
