/*
 * Converts between UTF-8 bytes and code points. Next does the decoding: Decode, CodePointCount,
 * Prefix and DropLast step through a string with it, so they agree on where a code point ends and
 * how malformed bytes count. It moves pos on by at least one byte per call, which is what ends
 * their loops. Append does the encoding, one code point at a time, for Encode.
 */
#include "engine/ui/Utf8.h"

namespace engine {

// pos must be below s.size(), as the first byte is read before any length check.
char32_t Utf8::Next(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end gives up its lead byte alone; the bytes after it are decoded
    // afresh.
    if (pos + len > s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < len; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Six more bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by len: the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so it is refused as overlong.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += len;
    return cp;
}

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so this is always enough room.
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) out.push_back(Next(s, pos));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}

size_t Utf8::CodePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) Next(s, pos);
    return n;
}

std::string_view Utf8::Prefix(std::string_view s, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < s.size(); ++i) Next(s, pos);
    return s.substr(0, pos);
}

std::string_view Utf8::DropLast(std::string_view s) {
    size_t pos = 0, last = 0;
    while (pos < s.size()) {
        // Ends up as the start of the final code point, which is where the cut goes.
        last = pos;
        Next(s, pos);
    }
    return s.substr(0, last);
}

} // namespace engine
