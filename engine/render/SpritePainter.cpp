/*
 * Registers the engine's plain shapes and supplies drawing steps for other painters. Shapes are
 * distance functions filled over the whole canvas, with lengths given in canvas units multiplied
 * by the pixel density. Label takes another route: it has the text rasterised under the font lock,
 * measures the ink in the resulting mask, then blends that mask in the wanted colour.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontLock.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Palette.h"

namespace engine {

void SpritePainter::RegisterShapes(SpriteRegistry& reg) {
    reg.RegisterSolid("white", Color::White(), {4, 4});
    reg.RegisterSolid("mask", Color::Black(), {4, 4});
    reg.Register(
        "circle",
        [](PixelCanvas& c, std::string_view, float) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            // The radius stops half a pixel short of the canvas edge, 31.5 on a 64-pixel canvas,
            // leaving the soft rim room.
            Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, w / 2, h / 2, std::min(w, h) / 2 - 0.5f); },
                 Paint::Solid(Color::White()));
        },
        {64, 64});
    reg.Register(
        "rounded",
        [](PixelCanvas& c, std::string_view, float ppu) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            // The corner is 20 canvas units whatever the canvas size: 30 pixels at a density of
            // 1.5.
            Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 20 * ppu); },
                 Paint::Solid(Color::White()));
        },
        {120, 120});
}

void SpritePainter::Placeholder(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = 8 * ppu;
    Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, r); },
        Paint::Solid(Palette::Of(PaletteRole::Placeholder)), Palette::Of(PaletteRole::PlaceholderEdge),
        std::max(1.0f, 2 * ppu));
}

void SpritePainter::Label(PixelCanvas& c, std::string_view text, float cx, float cy, float pixelSize, Color color,
                          bool bold, bool rotate180) {
    // The font library serves one thread: a sprite with text is left to the frame.
    if (PaintQueue::OnWorker()) return PaintQueue::NeedsMainThread();
    PixelCanvas mask;
    {
        // The lock is created unlocked and Take tries to get it; the block ends right after
        // rasterising, so the pixel work below does not hold up other users of the fonts.
        std::unique_lock<std::mutex> fonts(FontLock::Mutex(), std::defer_lock);
        if (!FontLock::Take(fonts)) return; // painted again once the fonts are free
        mask = TextRasterizer::Label(text, std::max(1, static_cast<int>(std::lround(pixelSize))), bold);
    }
    if (mask.empty()) return;
    // The label's alpha is its mask; the inked box (not the line box) is
    // centred, so digits sit in the middle whatever the font's descent.
    const int mw = mask.width(), mh = mask.height();
    std::vector<uint8_t> alpha(static_cast<size_t>(mw) * mh);
    // The bounds start inside out, so the first inked pixel sets all four, and maxx still at -1
    // means there was no ink.
    int minx = mw, maxx = -1, miny = mh, maxy = -1;
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            const uint8_t a = mask.data()[(y * mw + x) * 4 + 3];
            alpha[static_cast<size_t>(y) * mw + x] = a;
            // Fainter pixels are copied for blending but do not count as ink, so a soft fringe
            // cannot shift the centre.
            if (a < 64) continue;
            minx = std::min(minx, x);
            maxx = std::max(maxx, x);
            miny = std::min(miny, y);
            maxy = std::max(maxy, y);
        }
    if (maxx < 0) return;
    // The maxima are inclusive, hence the + 1: ink in columns 2 to 5 has its centre at 4.
    const float inkCx = (minx + maxx + 1) / 2.0f, inkCy = (miny + maxy + 1) / 2.0f;
    // Turning the mask half round puts its ink centre at mw - inkCx. With mw 10, inkCx 4 and cx
    // 20, the mask starts at 16 upright and at 14 rotated.
    const int x0 = static_cast<int>(std::lround(cx - (rotate180 ? mw - inkCx : inkCx)));
    const int y0 = static_cast<int>(std::lround(cy - (rotate180 ? mh - inkCy : inkCy)));
    if (rotate180) {
        c.BlendMaskRotated180(alpha.data(), mw, mh, mw, x0, y0, color);
    } else {
        c.BlendMask(alpha.data(), mw, mh, mw, x0, y0, color);
    }
}

} // namespace engine
