#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// Where text sits in its rect.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A string drawn in the object's rect. Font sizes are canvas units (title 44,
// button 36, body 30, small 24). The renderer picks a font per script run and
// shapes each run; texts holding Arabic-script letters lay out right to left
// and a left alignment becomes a right one for them.
class Text : public Graphic {
public:
    enum class Direction { Auto, LeftToRight, RightToLeft };
    // Colour of one glyph (code point index into the plain text, markup
    // removed) given the colour it would otherwise have.
    using GlyphColorFn = std::function<Color(int glyphIndex, Color base)>;
    struct Gradient {
        Color top, bottom;
    };

    static constexpr int kTitleSize = 44;
    static constexpr int kButtonSize = 36;
    static constexpr int kBodySize = 30;
    static constexpr int kSmallSize = 24;

    Kind kind() const override { return Kind::Text; }

    const std::string& text() const { return m_text; }
    void SetText(std::string s);

    // Markup (<color=...>) is read when on; shown as written when off.
    bool richText() const { return m_richText; }
    void SetRichText(bool on);
    // The text without markup, and its colour spans.
    const RichText::Result& parsed() const;

    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size > 0 ? size : 1; }
    bool bold() const { return m_bold; }
    void SetBold(bool on) { m_bold = on; }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    // The alignment the text is laid out with: left becomes right for a
    // right-to-left text.
    TextAnchor effectiveAlignment() const;
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { m_lineSpacing = s > 0 ? s : 1.0f; }
    // Long lines wrap at the rect's width when on; else they run over it.
    bool wrap() const { return m_wrap; }
    void SetWrap(bool on) { m_wrap = on; }
    // Shrinks the font (down to minSize) until the text fits the rect.
    bool bestFit() const { return m_bestFit; }
    void SetBestFit(bool on, int minSize = 10) {
        m_bestFit = on;
        m_bestFitMin = minSize > 0 ? minSize : 1;
    }
    int bestFitMinSize() const { return m_bestFitMin; }

    Color outlineColor() const { return m_outlineColor; }
    // Width in canvas units; 0 draws no outline.
    float outlineWidth() const { return m_outlineWidth; }
    void SetOutline(Color c, float width) {
        m_outlineColor = c;
        m_outlineWidth = width > 0 ? width : 0;
    }
    void SetOutlineColor(Color c) { m_outlineColor = c; }
    bool hasOutline() const { return m_outlineWidth > 0; }

    const GlyphColorFn& glyphColor() const { return m_glyphColor; }
    void SetGlyphColor(GlyphColorFn fn) { m_glyphColor = std::move(fn); }
    // A vertical two-colour gradient over every line's glyphs, replacing the colour.
    const std::optional<Gradient>& gradient() const { return m_gradient; }
    void SetGradient(Color top, Color bottom) { m_gradient = Gradient{top, bottom}; }
    void ClearGradient() { m_gradient.reset(); }

    Direction direction() const { return m_direction; }
    void SetDirection(Direction d) { m_direction = d; }
    bool isRightToLeft() const;

private:
    std::string m_text;
    bool m_richText = true;
    int m_fontSize = kBodySize;
    bool m_bold = false;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    float m_lineSpacing = 1.0f;
    bool m_wrap = true;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    Color m_outlineColor = Color::Black();
    float m_outlineWidth = 0;
    GlyphColorFn m_glyphColor;
    std::optional<Gradient> m_gradient;
    Direction m_direction = Direction::Auto;
    bool m_detectedRtl = false;
    mutable bool m_parsedValid = false;
    mutable RichText::Result m_parsed;
};

} // namespace engine
