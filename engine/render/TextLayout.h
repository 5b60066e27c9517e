#pragma once
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/ui/TextScript.h"

namespace engine {

// A stretch of one line set in one font and direction.
struct TextPiece {
    size_t begin = 0, end = 0; // code point indices into the laid-out text
    Script script = Script::Latin;
    bool rtl = false;
    FontFace face = FontFace::Latin;
    int width = 0; // pixels
};

// One line; pieces are in visual order, left to right.
struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
    // The line ends inside a word that was wider than the whole line.
    bool cutWord = false;
};

// Splits a text into lines (at line breaks, and at spaces or between
// ideographs when a width is given) and each line into pieces per script,
// measured with the shaped widths of the fonts that will draw them.
class TextLayout {
public:
    TextLayout(std::u32string text, bool bold, int pixelSize, bool rtl);

    std::vector<TextLine> Lines(int wrapWidth);
    TTF_Font* FontFor(FontFace face, int outlinePx = 0) const;
    // Prepares the font for a piece (direction, script) and returns it.
    TTF_Font* PrepareFont(const TextPiece& piece, int outlinePx = 0) const;
    std::string Utf8(size_t begin, size_t end) const;
    // Width in pixels of [begin, end) of one paragraph's runs.
    int Width(const std::vector<ScriptRun>& runs, size_t begin, size_t end) const;
    const std::u32string& text() const { return m_text; }
    // Height of a line holding only the Latin face (empty lines).
    int DefaultLineHeight(int* ascent = nullptr) const;

private:
    struct Paragraph {
        size_t begin, end;
        std::vector<ScriptRun> runs; // absolute indices
    };
    void BreakParagraph(const Paragraph& p, int wrapWidth, std::vector<TextLine>& out) const;
    TextLine MakeLine(const Paragraph& p, size_t begin, size_t end) const;
    bool CanBreakBefore(size_t i) const;
    size_t TrimEnd(size_t begin, size_t end) const;
    size_t SkipSpaces(size_t i, size_t end) const;
    FontFace FaceOf(Script s) const;
    std::vector<ScriptRun> WithFallbackForMissingSigns(const std::vector<ScriptRun>& runs) const;
    int MeasurePiece(const TextPiece& piece) const;

    std::u32string m_text;
    bool m_bold;
    int m_size;
    bool m_rtl;
    TextScript::CjkMix m_cjk;
};

} // namespace engine
