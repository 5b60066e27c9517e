/*
 * Checks PixelCanvas::Fill byte for byte against a slow reference that works out the distance at
 * each pixel centre within the bounds. Each case gives a canvas and a plain RGBA buffer the same
 * backdrop, or none, fills both with the same shape, paint, bounds and softness, and requires a
 * largest difference of 0. A final test holds Sdf::Length to the exact result of std::hypot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sdf.h"

using namespace engine;

namespace {

using Shape = std::function<float(float, float)>;

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.3 gives 255.
uint8_t RefByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Straight-alpha "over", evaluated in full for every pixel.
void RefBlend(std::vector<uint8_t>& px, int w, int h, int x, int y, Color c, float coverage) {
    // Needed even for bounds that end at the edge: with fx1 = 200 on a canvas 200 wide, RefFill
    // runs to x = 200, which is dropped here.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    const float sa = c.a * coverage;
    if (sa <= 0) return;
    const float da = p[3] / 255.f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    // The weights add up to 1. Alpha 0.45 over an opaque pixel gives 0.45 and 0.55; over a
    // transparent one the new colour counts in full and only the alpha carries the coverage.
    const float kd = da * (1 - sa) / oa, ks = sa / oa;
    p[0] = RefByte(c.r * ks + p[0] / 255.f * kd);
    p[1] = RefByte(c.g * ks + p[1] / 255.f * kd);
    p[2] = RefByte(c.b * ks + p[2] / 255.f * kd);
    p[3] = RefByte(oa);
}

// Every pixel of the bounds, its coverage from the distance at its centre.
void RefFill(std::vector<uint8_t>& px, int w, int h, const Shape& sdf, const Paint& paint, float fx0, float fy0,
             float fx1, float fy1, float soft) {
    // Partly covered pixels are included: bounds from 37.5 to 177.5 visit columns 37 to 177.
    const int x0 = fx0 < 0 ? 0 : static_cast<int>(fx0), y0 = fy0 < 0 ? 0 : static_cast<int>(fy0);
    const int x1 = fx1 > w ? w : static_cast<int>(fx1 + 1), y1 = fy1 > h ? h : static_cast<int>(fy1 + 1);
    const float inv = 1.0f / (soft > 0 ? soft : 1.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The edge itself gets half coverage. With softness 1 the ramp runs from distance -0.5
            // (full) to 0.5 (none); with 9 it runs from -4.5 to 4.5.
            const float cov = 0.5f - sdf(x + 0.5f, y + 0.5f) * inv;
            if (cov > 0) RefBlend(px, w, h, x, y, paint.At(y + 0.5f), std::min(cov, 1.0f));
        }
}

// Bounds left at their default reach far past the canvas, so the whole of it is filled.
struct FillCase {
    const char* name;
    Shape sdf;
    Paint paint;
    float soft = 1.0f;
    Rect bounds{0, 0, 1e9f, 1e9f};
};

std::vector<FillCase> Cases() {
    // The corners are copied into a vector that the triangle's lambda holds by value, as this
    // array is gone once the function returns.
    const Vec2 tri[3] = {{20, 10}, {180, 60}, {40, 140}};
    const std::vector<Vec2> poly(tri, tri + 3);
    const Paint red = Paint::Solid(Color::Hex(0xD0021B));
    const Paint glass = Paint::Solid(Color{1, 1, 1, 0.45f});
    const Paint sky = Paint::Vertical(Color::Hex(0x5FC6F2), Color::Hex(0x2E8BD8), 0, 150);
    // The shapes mix hard and soft edges, thin bands, and constant distances that cover everything
    // or nothing. The last two cases set bounds that cut through the shape or reach past the
    // canvas.
    return {
        {"circle", [](float x, float y) { return Sdf::Circle(x, y, 90, 70, 55); }, red},
        {"tiny circle", [](float x, float y) { return Sdf::Circle(x, y, 33.3f, 47.7f, 0.4f); }, red},
        {"rounded box", [](float x, float y) { return Sdf::RoundBox(x, y, 100, 75, 95, 70, 28); }, sky},
        {"soft shadow", [](float x, float y) { return Sdf::RoundBox(x, y, 100, 80, 80, 60, 20); },
         Paint::Solid(Color{0, 0, 0, 0.4f}), 9.0f},
        {"wide soft puff", [](float x, float y) { return Sdf::Circle(x, y, 10, 10, 40); }, glass, 37.0f},
        {"ring", [](float x, float y) { return std::fabs(Sdf::Circle(x, y, 100, 75, 50)) - 3; }, glass},
        {"heart", [](float x, float y) { return Sdf::Heart(x, y, 100, 75, 120); }, red},
        {"spade", [](float x, float y) { return Sdf::Spade(x, y, 100, 75, 110); }, sky},
        {"club", [](float x, float y) { return Sdf::Club(x, y, 100, 75, 110); }, red},
        {"star", [](float x, float y) { return Sdf::Star(x, y, 100, 75, 70, 28); }, sky},
        {"triangle", [poly](float x, float y) { return Sdf::Polygon(x, y, poly.data(), 3); }, glass},
        {"capsule", [](float x, float y) { return Sdf::Segment(x, y, 10, 140, 190, 15) - 6; }, red},
        {"turned box", [](float x, float y) { return Sdf::RotatedBox(x, y, 100, 75, 60, 12, 0.6f, 3); }, sky},
        {"bar cut by a line", [](float x, float y) { return std::max(Sdf::Circle(x, y, 100, 75, 70), y - 52.25f); },
         glass},
        {"everywhere", [](float, float) { return -1e9f; }, sky},
        {"nowhere", [](float, float) { return 1e9f; }, red},
        {"shape over part of the bounds", [](float x, float y) { return Sdf::Circle(x, y, 190, 140, 80); }, red, 1.0f,
         {37.5f, 20.2f, 140.0f, 100.7f}},
        {"bounds past the edges", [](float x, float y) { return Sdf::RoundBox(x, y, 0, 0, 60, 40, 10); }, sky, 2.0f,
         {-50, -50, 500, 500}},
    };
}

// A canvas with something on it already, so blending over colour is covered too.
void Backdrop(PixelCanvas& c, std::vector<uint8_t>& ref) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if ((x / 16 + y / 16) % 3 == 0) continue; // some pixels stay transparent
            // Alpha cycles through 0, 1/6 and so on up to 1 along a row, giving clear, partial and
            // opaque pixels under the fill.
            const Color col{x / 200.f, y / 150.f, 0.5f, (x % 7) / 6.f};
            c.Blend(x, y, col, 1);
            RefBlend(ref, c.width(), c.height(), x, y, col, 1);
        }
}

// Walks both buffers as one flat run, which relies on canvas rows of exactly four bytes per pixel
// with no padding.
int MaxDifference(const PixelCanvas& c, const std::vector<uint8_t>& ref) {
    int worst = 0;
    for (size_t i = 0; i < ref.size(); ++i) worst = std::max(worst, std::abs(c.data()[i] - ref[i]));
    return worst;
}

TEST(PixelCanvasFill, MatchesEvaluatingEveryPixel) {
    constexpr int kW = 200, kH = 150;
    for (const bool backdrop : {false, true})
        for (const FillCase& fc : Cases()) {
            PixelCanvas c(kW, kH);
            std::vector<uint8_t> ref(static_cast<size_t>(kW) * kH * 4, 0);
            if (backdrop) Backdrop(c, ref);
            const Rect& b = fc.bounds;
            // The cap of 1e6 still lies far beyond the 200 x 150 canvas, so it cuts no pixel off.
            const float x1 = std::min(b.x + b.w, 1e6f), y1 = std::min(b.y + b.h, 1e6f);
            c.Fill(fc.sdf, fc.paint, b.x, b.y, x1, y1, fc.soft);
            RefFill(ref, kW, kH, fc.sdf, fc.paint, b.x, b.y, x1, y1, fc.soft);
            // No tolerance: a shortcut in Fill has to round just as the full evaluation does.
            EXPECT_EQ(MaxDifference(c, ref), 0) << fc.name << (backdrop ? " over a backdrop" : "");
        }
}

TEST(PixelCanvasFill, OddSizesAndSinglePixels) {
    for (const auto& [cw, ch] : std::vector<std::pair<int, int>>{{1, 1}, {3, 200}, {257, 5}, {65, 65}}) {
        // Plain copies, because a lambda can capture structured bindings only from C++20 on.
        const int w = cw, h = ch;
        PixelCanvas c(w, h);
        std::vector<uint8_t> ref(static_cast<size_t>(w) * h * 4, 0);
        // At 1 x 1 the radius is 0 and the pixel's centre lies on the edge, so its coverage is one
        // half.
        const Shape sdf = [&](float x, float y) { return Sdf::Circle(x, y, w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f - 0.5f); };
        const Paint paint = Paint::Vertical(Color::White(), Color{0.2f, 0.4f, 0.9f, 0.8f}, 0, static_cast<float>(h));
        // Softness is left to its default here, while the reference passes 1.0, so the two have to
        // agree.
        c.Fill(sdf, paint, 0, 0, static_cast<float>(w), static_cast<float>(h));
        RefFill(ref, w, h, sdf, paint, 0, 0, static_cast<float>(w), static_cast<float>(h), 1.0f);
        EXPECT_EQ(MaxDifference(c, ref), 0) << w << "x" << h;
    }
}

TEST(SdfLength, RoundsLikeHypot) {
    // Compares for equality, not nearness, over some 19,000 points in all four quadrants, and
    // stops at the first mismatch.
    for (float x = -900.0f; x < 900.0f; x += 13.37f)
        for (float y = -700.0f; y < 700.0f; y += 9.91f) ASSERT_EQ(Sdf::Length(x, y), std::hypot(x, y)) << x << "," << y;
}
} // namespace
