#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Text;

// The texture one text needs: its cache key and how to set it. Text is set
// at the pixel size it shows at; plain colours are applied when drawing, so
// only per-glyph colours (markup, a glyph hook) are part of the bitmap.
struct TextJob {
    std::string key;
    std::string text; // plain, markup removed
    std::vector<Color> glyphColors;
    bool baked = false; // glyphColors are drawn into the bitmap
    TextRequest request; // everything but the text and glyph colours
    float pixelsPerUnit = 1;
    bool fit = false; // shrink to fit fitWidth x fitHeight, down to fitMinSize
    int fitWidth = 0, fitHeight = 0, fitMinSize = 1;

    // Fills the job in for `text` drawn with `world` at `scale` output pixels
    // per canvas unit (the buffers are reused).
    void Describe(const Text& t, const Affine2& world, float scale);
    TextBitmap Set() const;

private:
    void BuildGlyphColors(const Text& t);
};

} // namespace engine
