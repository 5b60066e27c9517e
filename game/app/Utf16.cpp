/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, with a char32_t as the middle
 * form in both directions. FromUtf8 leaves the checking to DecodeOne, whose length 0 it turns into
 * one replacement character and a step of a single byte. ToUtf8 joins or replaces surrogates
 * itself, so AppendUtf8 only has to lay out the bytes. Neither direction stops at bad input; the
 * rest of the text is still converted.
 */
#include "game/app/Utf16.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes one sequence at utf8[i]; returns its length, or 0 if it is malformed.
std::size_t DecodeOne(std::string_view utf8, std::size_t i, char32_t& cp)
{
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    struct Lead {
        unsigned char mask, bits;
        std::size_t length;
        char32_t min;
    };
    // The patterns exclude each other, so at most one row fits; continuation bytes and 0xF8 upward
    // fit none. min is the smallest code point that needs the row's length.
    static constexpr Lead kLeads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Lead* lead = nullptr;
    for (const Lead& l : kLeads)
        if ((c & l.mask) == l.bits) lead = &l;
    if (!lead) return 0;
    std::size_t length = lead->length;
    char32_t min = lead->min;
    // Keeps the payload bits of the lead byte. E2 82 AC starts as 0x2, then grows to 0x82 and
    // 0x20AC in the loop.
    cp = c & static_cast<unsigned char>(~lead->mask);
    // Has to precede the loop, which reads utf8[i + k] without a bounds check of its own.
    if (i + length > utf8.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(utf8[i + k]);
        if (!IsContinuation(next)) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The min test refuses overlong forms: C0 80 decodes to 0, below the 0x80 of its row.
    if (cp < min || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp)) return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8, bool* valid)
{
    std::u16string out;
    // Enough for any input, since no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    bool ok = true;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        std::size_t length = DecodeOne(utf8, i, cp);
        if (length == 0) {
            ok = false;
            out += kReplacement;
            // Skipping one byte keeps a good character behind a cut-off sequence: E2 82 41 gives
            // two replacements, then "A".
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // 0x1F600 becomes 0xF600 here, whose upper and lower ten bits give the pair D83D DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += length;
    }
    if (valid) *valid = ok;
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half was consumed with the high one; the loop's own step passes the other.
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}
