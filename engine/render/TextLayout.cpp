/*
 * Breaks a text into lines and measures them with the fonts that will draw them. Lines cuts the
 * text at line breaks, segments each paragraph into script runs, and BreakParagraph picks the wrap
 * points by measuring candidate ranges with Width. MakeLine then turns the chosen range into
 * pieces in visual order. Indices are code points into m_text throughout, so callers can match
 * pieces to per-glyph data.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Closing punctuation never starts a line.
bool IsClosingPunct(char32_t c) {
    switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0x300D: case 0x300F: case 0xFF09: case 0x3011: case '.': case ',': case '!': case '?': case ':':
    case ';': case ')': return true;
    default: return false;
    }
}

} // namespace

TextLayout::TextLayout(std::u32string text, bool bold, int pixelSize, bool rtl)
    : m_text(std::move(text)), m_bold(bold), m_size(std::max(pixelSize, 1)), m_rtl(rtl),
      m_cjk(TextScript::CjkMixOf(m_text)) {}

// Kana and Hangul may come from any CJK face; a text that also holds
// ideographs (or their punctuation) takes them all from the face its
// ideographs need.
FontFace TextLayout::FaceOf(Script s) const {
    const FontFace preferred = FontLibrary::FaceFor(s, m_cjk.kana, m_cjk.hangul);
    return m_cjk.han ? preferred : FontLibrary::Get().FaceInUse(preferred, m_bold);
}

// A script's face may lack a sign the scripts share ("%", "×" or "=" in the
// Arabic face); such signs are set in the Latin face rather than as boxes.
// Runs against the paragraph's direction stay whole: their pieces would be
// put in the wrong order.
std::vector<ScriptRun> TextLayout::WithFallbackForMissingSigns(const std::vector<ScriptRun>& runs) const {
    std::vector<ScriptRun> out;
    for (const ScriptRun& r : runs) {
        // A null font means the run is passed through whole: it is already Latin, runs against the
        // paragraph, or its face has no font.
        TTF_Font* font = FaceOf(r.script) == FontFace::Latin || r.rtl != m_rtl ? nullptr : FontFor(FaceOf(r.script));
        if (!font) {
            out.push_back(r);
            continue;
        }
        size_t start = r.begin;
        bool fallback = false;
        for (size_t i = r.begin; i < r.end; ++i) {
            const bool missing =
                TextScript::Of(m_text[i]) == Script::Common && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(m_text[i]));
            // Runs are cut where missing flips. For an Arabic run [0, 5) whose face lacks the sign
            // at 3, this gives Arabic [0, 3), Latin [3, 4) and Arabic [4, 5). A missing sign at
            // the very start produces no empty run, because i equals start.
            if (missing == fallback) continue;
            if (i > start) out.push_back({start, i, fallback ? Script::Latin : r.script, r.rtl});
            start = i;
            fallback = missing;
        }
        out.push_back({start, r.end, fallback ? Script::Latin : r.script, r.rtl});
    }
    return out;
}

TTF_Font* TextLayout::FontFor(FontFace face, int outlinePx) const {
    return FontLibrary::Get().Font(face, m_bold, m_size, outlinePx);
}

TTF_Font* TextLayout::PrepareFont(const TextPiece& piece, int outlinePx) const {
    TTF_Font* font = FontFor(piece.face, outlinePx);
    if (!font) return nullptr;
    // Direction and script are state kept on the font, so a piece has to be prepared right before
    // it is measured or rendered.
    TTF_SetFontDirection(font, piece.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, TextScript::Tag(piece.script));
    return font;
}

std::string TextLayout::Utf8(size_t begin, size_t end) const {
    return Utf8::Encode(std::u32string_view(m_text).substr(begin, end - begin));
}

int TextLayout::MeasurePiece(const TextPiece& piece) const {
    if (piece.end <= piece.begin) return 0;
    TTF_Font* font = PrepareFont(piece);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, Utf8(piece.begin, piece.end).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextLayout::Width(const std::vector<ScriptRun>& runs, size_t begin, size_t end) const {
    int w = 0;
    for (const ScriptRun& r : runs) {
        // Each run is clipped to the range and shaped on its own, as MakeLine does, so the widths
        // agree with the line that results.
        const size_t b = std::max(r.begin, begin), e = std::min(r.end, end);
        if (b >= e) continue;
        w += MeasurePiece({b, e, r.script, r.rtl, FaceOf(r.script), 0});
    }
    return w;
}

int TextLayout::DefaultLineHeight(int* ascent) const {
    TTF_Font* f = FontFor(FontFace::Latin);
    // Without a Latin font the pixel size stands in for both ascent and height, so an empty line
    // still takes up room.
    if (ascent) *ascent = f ? TTF_FontAscent(f) : m_size;
    return f ? TTF_FontHeight(f) : m_size;
}

// Needs i >= 1, as it looks at the code point before.
bool TextLayout::CanBreakBefore(size_t i) const {
    const char32_t prev = m_text[i - 1], cur = m_text[i];
    // Refusing a break before a space leaves the space on the upper line, where TrimEnd drops it;
    // a mark has to stay with its base character.
    if (TextScript::IsSpace(cur) || TextScript::IsMark(cur)) return false;
    if (TextScript::IsSpace(prev)) return true;
    if (IsClosingPunct(cur)) return false;
    return TextScript::BreaksAnywhere(TextScript::Of(prev)) || TextScript::BreaksAnywhere(TextScript::Of(cur));
}

size_t TextLayout::TrimEnd(size_t begin, size_t end) const {
    while (end > begin && TextScript::IsSpace(m_text[end - 1])) --end;
    return end;
}

size_t TextLayout::SkipSpaces(size_t i, size_t end) const {
    while (i < end && TextScript::IsSpace(m_text[i])) ++i;
    return i;
}

TextLine TextLayout::MakeLine(const Paragraph& p, size_t begin, size_t end) const {
    TextLine line;
    for (const ScriptRun& r : p.runs) {
        const size_t b = std::max(r.begin, begin), e = std::min(r.end, end);
        if (b >= e) continue;
        TextPiece piece{b, e, r.script, r.rtl, FaceOf(r.script), 0};
        piece.width = MeasurePiece(piece);
        line.width += piece.width;
        if (TTF_Font* f = FontFor(piece.face)) {
            // The largest ascent becomes the line's shared baseline, from which the rasterizer
            // places pieces of smaller fonts.
            line.ascent = std::max(line.ascent, TTF_FontAscent(f));
            line.height = std::max(line.height, TTF_FontHeight(f));
        }
        line.pieces.push_back(piece);
    }
    // Runs come in reading order, so in a right-to-left paragraph the first one belongs at the
    // right end.
    if (m_rtl) std::reverse(line.pieces.begin(), line.pieces.end());
    if (line.height == 0) line.height = DefaultLineHeight(&line.ascent);
    return line;
}

void TextLayout::BreakParagraph(const Paragraph& p, int wrapWidth, std::vector<TextLine>& out) const {
    size_t start = p.begin;
    // The test ignores trailing spaces, though the line made here keeps them. An empty paragraph
    // also ends here and yields a line without pieces.
    if (wrapWidth <= 0 || Width(p.runs, start, TrimEnd(start, p.end)) <= wrapWidth) {
        out.push_back(MakeLine(p, start, p.end));
        return;
    }
    while (start < p.end) {
        const size_t full = TrimEnd(start, p.end);
        if (Width(p.runs, start, full) <= wrapWidth) {
            out.push_back(MakeLine(p, start, full));
            return;
        }
        size_t best = 0;
        for (size_t i = start + 1; i < p.end; ++i) {
            if (!CanBreakBefore(i)) continue;
            // Keeps the last break that fits and stops at the first that does not. In "aaa bb cc
            // dd" with room for "aaa bb", breaks 4 and 7 fit and 10 does not, so the line is [0,
            // 6) and the next starts at 7.
            if (Width(p.runs, start, TrimEnd(start, i)) > wrapWidth) break;
            best = i;
        }
        const bool cut = best == 0;
        if (cut) {
            // One word wider than the line: cut it between characters.
            best = start + 1;
            while (best < p.end && (TextScript::IsMark(m_text[best]) || Width(p.runs, start, best + 1) <= wrapWidth))
                ++best;
        }
        out.push_back(MakeLine(p, start, TrimEnd(start, best)));
        out.back().cutWord = cut;
        start = SkipSpaces(best, p.end);
    }
}

std::vector<TextLine> TextLayout::Lines(int wrapWidth) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    // The comparison includes the end of the text, so "a\n" gives a second, empty line and an
    // empty text gives one line.
    while (begin <= m_text.size()) {
        size_t end = m_text.find(U'\n', begin);
        if (end == std::u32string::npos) end = m_text.size();
        Paragraph p{begin, end, {}};
        p.runs = TextScript::Segment(std::u32string_view(m_text).substr(begin, end - begin), m_rtl);
        for (ScriptRun& r : p.runs) {
            // Segment saw only the paragraph's substring, so its indices are shifted to positions
            // in m_text.
            r.begin += begin;
            r.end += begin;
        }
        p.runs = WithFallbackForMissingSigns(p.runs);
        BreakParagraph(p, wrapWidth, lines);
        begin = end + 1;
    }
    return lines;
}

} // namespace engine
