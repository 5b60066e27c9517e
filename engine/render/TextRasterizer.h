#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

// What to set: plain text (markup already removed) and how.
struct TextRequest {
    std::string_view text;
    // One colour per code point; null draws white glyphs (tinted when drawn).
    const std::vector<Color>* glyphColors = nullptr;
    int pixelSize = 30;
    bool bold = false;
    int outlinePx = 0;
    float lineSpacing = 1.0f;
    int align = 0; // lines inside the bitmap: 0 left, 1 centre, 2 right
    bool rtl = false;
    int wrapWidth = 0; // pixels; 0 breaks only at line breaks
};

// Set text: the glyphs and, with an outline, the grown glyphs behind them.
// Both images have the same size and are drawn at the same place.
struct TextBitmap {
    PixelCanvas fill;
    PixelCanvas outline;
    struct Line {
        int top = 0, height = 0;
    };
    std::vector<Line> lines; // rows of the images, for per-line gradients
    int pixelSize = 0;
    int margin = 0; // outline border around the text on every side
};

// Shapes and draws text with SDL_ttf (HarfBuzz), one font per script run.
class TextRasterizer {
public:
    static TextBitmap Render(const TextRequest& req);
    // Size in pixels of the text as Render would lay it out.
    static Vec2 Measure(const TextRequest& req);
    // The largest pixel size from req.pixelSize down to minSize at which the
    // text fits maxW x maxH (minSize when none does).
    static int FitSize(TextRequest req, int maxW, int maxH, int minSize);
    // An alpha mask of a short label (card ranks), white on transparent.
    static PixelCanvas Label(std::string_view text, int pixelSize, bool bold);
};

} // namespace engine
