/*
 * Turns marked-up text into plain text plus colour spans in one pass from left to right. Parse
 * cuts the input at angle brackets and hands the pieces to Parser, whose Text appends and counts
 * while Tag opens or closes colours on a stack. Spans come out in order and never overlap, because
 * an outer colour is cut where an inner one starts and resumes after it.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr NamedColor kNames[] = {
    {"red", 0xFF0000},    {"green", 0x008000},  {"blue", 0x0000FF},  {"white", 0xFFFFFF},
    {"black", 0x000000},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"grey", 0x808080},  {"gray", 0x808080},  {"lime", 0x00FF00},
    {"purple", 0x800080}, {"brown", 0xA52A2A},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Has no overflow check; ParseColor limits the input to 8 digits, which fit 32 bits.
bool ParseHex(std::string_view hex, unsigned& out) {
    out = 0;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        out = out * 16 + static_cast<unsigned>(d);
    }
    return true;
}

bool IsDroppedTag(std::string_view tag) {
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
           (tag.starts_with("size=") && tag.size() > 5);
}

// For "<color=red>a<color=blue>b</color>c</color>" the spans are red 0-1, blue 1-2 and red 2-3,
// with the end exclusive.
struct Parser {
    RichText::Result out;
    std::vector<std::pair<Color, size_t>> open; // colour and where it began
    size_t count = 0;                           // code points emitted

    void CloseColor() {
        const auto [c, begin] = open.back();
        open.pop_back();
        if (count > begin) out.spans.push_back({begin, count, c});
        // The enclosing colour resumes after the inner span.
        if (!open.empty()) open.back().second = count;
    }

    void OpenColor(Color c) {
        if (!open.empty() && count > open.back().second)
            out.spans.push_back({open.back().second, count, open.back().first});
        open.push_back({c, count});
    }

    // True when `tag` (without brackets) was markup.
    bool Tag(std::string_view tag) {
        if (IsDroppedTag(tag)) return true;
        if (tag == "/color") {
            // A closing tag with nothing open isn't markup, so it stays in the text.
            if (open.empty()) return false;
            CloseColor();
            return true;
        }
        if (tag.starts_with("color=")) {
            Color c;
            if (!RichText::ParseColor(tag.substr(6), c)) return false;
            OpenColor(c);
            return true;
        }
        return false;
    }

    void Text(std::string_view s) {
        out.plain.append(s);
        count += Utf8::CodePointCount(s);
    }
};

} // namespace

// Strips one pair of matching quotes first. Names match exactly, in lower case, and `out` is
// written only on success.
bool RichText::ParseColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        unsigned x = 0;
        if ((v.size() != 7 && v.size() != 9) || !ParseHex(v.substr(1), x)) return false;
        if (v.size() == 7) {
            out = Color::Hex(x);
        } else {
            // The lowest byte is alpha: #FF000080 gives colour 0xFF0000 and alpha 128 / 255, about
            // 0.5.
            out = Color::Hex(x >> 8, (x & 0xFF) / 255.f);
        }
        return true;
    }
    for (const auto& n : kNames)
        if (n.name == v) {
            out = Color::Hex(n.rgb);
            return true;
        }
    return false;
}

// Colours still open at the end run to the end of the text.
RichText::Result RichText::Parse(std::string_view s) {
    Parser p;
    size_t i = 0;
    while (i < s.size()) {
        const size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) {
            p.Text(s.substr(i));
            break;
        }
        p.Text(s.substr(i, lt - i));
        const size_t gt = s.find('>', lt + 1);
        if (gt == std::string_view::npos || !p.Tag(s.substr(lt + 1, gt - lt - 1))) {
            // Emits just the bracket and resumes right after it, so a real tag further on is still
            // found: "a < b <b>c</b>" becomes "a < b c".
            p.Text("<");
            i = lt + 1;
            continue;
        }
        i = gt + 1;
    }
    while (!p.open.empty()) p.CloseColor();
    // A member isn't moved implicitly on return, so without std::move the result would be copied.
    return std::move(p.out);
}

} // namespace engine
