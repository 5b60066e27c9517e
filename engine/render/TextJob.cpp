/*
 * Turns a UI text and its transform into a self-contained request for a bitmap. Describe reads the
 * Text, converts its sizes to pixels and builds the cache key; Set later works from the job's own
 * fields and does not touch the Text. Whatever changes the bitmap has to reach both the request
 * and the key, or two different texts would share one texture.
 */
#include "engine/render/TextJob.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLock.h"
#include "engine/render/SpriteJob.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The remainder is the column LineX expects: 1 centres a line, 2 sets it to the right, 0 to the
// left.
int ColumnOf(TextAnchor a) { return static_cast<int>(a) % 3; }

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint64_t HashColors(const std::vector<Color>& colors) {
    uint64_t h = 1469598103934665603ull;
    for (const Color& c : colors)
        for (float f : {c.r, c.g, c.b, c.a}) {
            h ^= Byte(f);
            h *= 1099511628211ull;
        }
    return h;
}

} // namespace

void TextJob::BuildGlyphColors(const Text& t) {
    const RichText::Result& p = t.parsed();
    const size_t n = Utf8::CodePointCount(p.plain);
    const Color base{t.color().r, t.color().g, t.color().b, 1};
    glyphColors.assign(n, base);
    for (const auto& span : p.spans)
        for (size_t i = span.begin; i < std::min(span.end, n); ++i) glyphColors[i] = span.color;
    // The hook runs after the markup spans, so it receives the span's colour and has the last
    // word.
    if (const auto& hook = t.glyphColor())
        for (size_t i = 0; i < n; ++i) glyphColors[i] = hook(static_cast<int>(i), glyphColors[i]);
}

void TextJob::Describe(const Text& t, const Affine2& m, float scale) {
    const RichText::Result& parsed = t.parsed();
    const Rect r = t.LocalRect();
    // The root of the determinant is the mean scale of the transform: doubling both axes gives a
    // determinant of 4 and a factor of 2, and rotation leaves it unchanged.
    const float ppx = scale * SpriteJob::Quantize(std::sqrt(std::fabs(m.a * m.d - m.b * m.c)));
    pixelsPerUnit = ppx;
    baked = !parsed.spans.empty() || static_cast<bool>(t.glyphColor());
    if (baked) BuildGlyphColors(t);
    else glyphColors.clear();
    text.assign(parsed.plain);

    TextRequest& req = request;
    req.text = {};
    // The pointer is bound in Set, so a copied job does not point into another job's buffer.
    req.glyphColors = nullptr;
    req.pixelSize = std::max(1, static_cast<int>(std::lround(t.fontSize() * ppx)));
    req.bold = t.bold();
    req.outlinePx = t.hasOutline() ? std::max(1, static_cast<int>(std::lround(t.outlineWidth() * ppx))) : 0;
    req.lineSpacing = t.lineSpacing();
    req.align = ColumnOf(t.effectiveAlignment());
    req.rtl = t.isRightToLeft();
    // 0 turns wrapping off, so a wrapped rect narrower than one pixel is raised to 1.
    req.wrapWidth = t.wrap() && r.w > 0 ? std::max(1, static_cast<int>(r.w * ppx)) : 0;

    key.assign("t|");
    key.append(text);
    key.push_back('\x1f');
    for (long long v : {static_cast<long long>(req.pixelSize), static_cast<long long>(req.bold),
                        static_cast<long long>(req.outlinePx), std::llround(req.lineSpacing * 100),
                        static_cast<long long>(req.align), static_cast<long long>(req.rtl),
                        static_cast<long long>(req.wrapWidth)})
        SpriteJob::AppendInt(key, v);
    // The shift drops one bit so that the hash fits a non-negative signed integer.
    if (baked) SpriteJob::AppendInt(key, static_cast<long long>(HashColors(glyphColors) >> 1));
    fitWidth = static_cast<int>(r.w * ppx);
    fitHeight = static_cast<int>(r.h * ppx);
    fitMinSize = std::max(1, static_cast<int>(std::lround(t.bestFitMinSize() * ppx)));
    fit = t.bestFit();
    // The rect's size enters the key only here, where it can change the chosen font size.
    if (fit) {
        SpriteJob::AppendInt(key, fitMinSize);
        SpriteJob::AppendInt(key, fitWidth);
        SpriteJob::AppendInt(key, fitHeight);
    }
}

TextBitmap TextJob::Set() const {
    // Held over both the size search and the rendering, which use the shared fonts and take no
    // lock of their own.
    std::lock_guard<std::mutex> fonts(FontLock::Mutex());
    TextRequest req = request;
    req.text = text;
    req.glyphColors = baked ? &glyphColors : nullptr;
    if (fit && fitWidth > 0 && fitHeight > 0) req.pixelSize = TextRasterizer::FitSize(req, fitWidth, fitHeight, fitMinSize);
    return TextRasterizer::Render(req);
}

} // namespace engine
