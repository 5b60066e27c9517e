/*
 * Renders laid-out text into pixel canvases, measures it, and searches for a size that fits a box.
 * Measure, FitSize and Render all go through TextLayout::Lines and Arrange, so the size measured
 * is the one drawn. Render then draws piece by piece: SDL_ttf makes a white surface, and
 * BlitSurface uses its alpha as coverage for the wanted colour. Fill and outline go to separate
 * canvases of equal size.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

struct Box {
    int width = 0, height = 0;
    std::vector<int> lineTops;
};

Box Arrange(const std::vector<TextLine>& lines, float spacing) {
    Box b;
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        b.lineTops.push_back(y);
        b.width = std::max(b.width, lines[i].width);
        const int advance = static_cast<int>(std::lround(lines[i].height * spacing));
        y += i + 1 < lines.size() ? advance : lines[i].height;
    }
    b.height = y;
    return b;
}

// Copies a rendered run into the canvas; `colorAt(column)` gives the colour.
template <class ColorAt>
void BlitSurface(SDL_Surface* s, PixelCanvas& dst, int x, int y, const ColorAt& colorAt) {
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int j = 0; j < argb->h; ++j) {
        // Rows are stepped by pitch in bytes, as a surface may pad its rows.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + j * argb->pitch);
        for (int i = 0; i < argb->w; ++i)
            if (const uint32_t a = row[i] >> 24) dst.Blend(x + i, y + j, colorAt(i), a / 255.f);
    }
    SDL_UnlockSurface(argb);
    // Only the converted copy is freed; the caller still owns s.
    if (argb != s) SDL_FreeSurface(argb);
}

// The caller frees the surface. Null means no font or a failed render, and that piece is skipped.
SDL_Surface* RenderPiece(const TextLayout& layout, const TextPiece& piece, int outlinePx) {
    TTF_Font* font = layout.PrepareFont(piece, outlinePx);
    if (!font) return nullptr;
    const std::string utf8 = layout.Utf8(piece.begin, piece.end);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) Log::Debug(std::string("TextRasterizer: cannot render a run: ") + TTF_GetError());
    return s;
}

// Per-column colours of a piece: glyph k covers the columns between the
// widths of the prefixes of k and k + 1 code points (mirrored right to left).
std::vector<Color> ColumnColors(const TextLayout& layout, const TextPiece& piece, const std::vector<Color>& glyphs,
                                int surfaceWidth) {
    const int W = std::max(surfaceWidth, 1);
    std::vector<Color> cols(static_cast<size_t>(W), Color::White());
    const std::vector<ScriptRun> run = {{piece.begin, piece.end, piece.script, piece.rtl}};
    int from = 0;
    for (size_t i = piece.begin; i < piece.end; ++i) {
        const bool last = i + 1 == piece.end;
        // The clamp keeps columns in order even if shaping makes a longer prefix narrower, and the
        // last glyph takes the rest. With W 30 and prefix widths 10 and 18, three glyphs cover [0,
        // 10), [10, 18) and [18, 30); right to left they cover [20, 30), [12, 20) and [0, 12).
        const int to = last ? W : std::clamp(layout.Width(run, piece.begin, i + 1), from, W);
        const int a = piece.rtl ? W - to : from, b = piece.rtl ? W - from : to;
        const Color c = i < glyphs.size() ? glyphs[i] : Color::White();
        for (int x = a; x < b; ++x) cols[static_cast<size_t>(x)] = c;
        from = to;
    }
    return cols;
}

int LineX(const TextLine& line, int boxWidth, int align) {
    if (align == 1) return (boxWidth - line.width) / 2;
    if (align == 2) return boxWidth - line.width;
    return 0;
}

} // namespace

Vec2 TextRasterizer::Measure(const TextRequest& req) {
    TextLayout layout(Utf8::Decode(req.text), req.bold, req.pixelSize, req.rtl);
    const Box box = Arrange(layout.Lines(req.wrapWidth), req.lineSpacing);
    // The outline adds its width on both sides, hence twice.
    return {static_cast<float>(box.width + 2 * req.outlinePx), static_cast<float>(box.height + 2 * req.outlinePx)};
}

int TextRasterizer::FitSize(TextRequest req, int maxW, int maxH, int minSize) {
    const int top = req.pixelSize;
    // Needs a requested size of at least 1, or the clamp's bounds would be reversed.
    minSize = std::clamp(minSize, 1, top);
    // A size that only fits by cutting a word in two reads worse than a
    // smaller one that keeps every word whole.
    auto fits = [&](int size) {
        req.pixelSize = size;
        TextLayout layout(Utf8::Decode(req.text), req.bold, req.pixelSize, req.rtl);
        const std::vector<TextLine> lines = layout.Lines(req.wrapWidth);
        if (std::any_of(lines.begin(), lines.end(), [](const TextLine& l) { return l.cutWord; })) return false;
        const Box box = Arrange(lines, req.lineSpacing);
        return box.width + 2 * req.outlinePx <= maxW && box.height + 2 * req.outlinePx <= maxH;
    };
    if (fits(top)) return top;
    int lo = minSize, hi = top - 1; // the answer is the largest fitting size in [lo, hi]
    // When even the smallest size does not fit, it is returned anyway and the text overflows.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounds up so that lo = mid makes progress: with lo 10 and hi 11, rounding down would
        // test 10 again without end. From [10, 19] with 14 the largest fit, it tries 15, 12, 13
        // and 14.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

TextBitmap TextRasterizer::Render(const TextRequest& req) {
    TextBitmap out;
    out.pixelSize = req.pixelSize;
    out.margin = req.outlinePx;
    TextLayout layout(Utf8::Decode(req.text), req.bold, req.pixelSize, req.rtl);
    const std::vector<TextLine> lines = layout.Lines(req.wrapWidth);
    const Box box = Arrange(lines, req.lineSpacing);
    const int o = req.outlinePx;
    const int w = std::min(box.width + 2 * o, kMaxSide), h = std::min(box.height + 2 * o, kMaxSide);
    // With nothing to draw, the result has no canvases and no line entries, just the size and
    // margin.
    if (box.width <= 0 || box.height <= 0) return out;
    out.fill = PixelCanvas(w, h);
    if (o > 0) out.outline = PixelCanvas(w, h);
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        out.lines.push_back({box.lineTops[li] + o, line.height});
        int x = LineX(line, box.width, req.align);
        for (const TextPiece& piece : line.pieces) {
            TTF_Font* font = layout.FontFor(piece.face);
            // Lowers pieces of smaller fonts onto the common baseline: a line ascent of 20 and a
            // font ascent of 15 give 5 pixels.
            const int y = box.lineTops[li] + (font ? line.ascent - TTF_FontAscent(font) : 0);
            if (SDL_Surface* s = RenderPiece(layout, piece, 0)) {
                if (req.glyphColors) {
                    const auto cols = ColumnColors(layout, piece, *req.glyphColors, s->w);
                    // The fill is shifted by o while the outline below is not: an outlined glyph's
                    // surface extends o pixels further on each side, so this centres the fill
                    // within it.
                    BlitSurface(s, out.fill, x + o, y + o, [&](int c) { return cols[static_cast<size_t>(c)]; });
                } else {
                    BlitSurface(s, out.fill, x + o, y + o, [](int) { return Color::White(); });
                }
                SDL_FreeSurface(s);
            }
            if (o > 0)
                if (SDL_Surface* s = RenderPiece(layout, piece, o)) {
                    BlitSurface(s, out.outline, x, y, [](int) { return Color::White(); });
                    SDL_FreeSurface(s);
                }
            // Advances by the measured width, not the surface's, so that pieces land where the
            // layout and the alignment placed them.
            x += piece.width;
        }
    }
    return out;
}

PixelCanvas TextRasterizer::Label(std::string_view text, int pixelSize, bool bold) {
    TextRequest req;
    req.text = text;
    req.pixelSize = pixelSize;
    req.bold = bold;
    // Keeps the fill alone, which is a default canvas when the text has no width.
    return Render(req).fill;
}

} // namespace engine
