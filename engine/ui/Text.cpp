/*
 * Holds a text's string and works out its parsed form, direction and alignment. Direction is
 * detected once, when the string changes, while markup is parsed on the first call to parsed()
 * after a change and then cached.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextScript.h"

namespace engine {

void Text::SetText(std::string s) {
    if (s == m_text) return;
    m_text = std::move(s);
    m_detectedRtl = TextScript::ContainsRightToLeft(m_text);
    m_parsedValid = false;
}

void Text::SetRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    m_parsedValid = false;
}

const RichText::Result& Text::parsed() const {
    if (!m_parsedValid) {
        // Without a '<' there can be no tag, so the parser is skipped and old spans are cleared.
        if (m_richText && m_text.find('<') != std::string::npos) {
            m_parsed = RichText::Parse(m_text);
        } else {
            m_parsed.plain = m_text;
            m_parsed.spans.clear();
        }
        m_parsedValid = true;
    }
    return m_parsed;
}

bool Text::isRightToLeft() const {
    switch (m_direction) {
    case Direction::LeftToRight: return false;
    case Direction::RightToLeft: return true;
    default: return m_detectedRtl;
    }
}

TextAnchor Text::effectiveAlignment() const {
    if (!isRightToLeft()) return m_alignment;
    switch (m_alignment) {
    case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
    case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
    case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
    // Centre and right alignments stay as they are; only the left ones are mirrored.
    default: return m_alignment;
    }
}

} // namespace engine
