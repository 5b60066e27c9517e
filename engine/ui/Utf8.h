#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers. Malformed bytes decode as U+FFFD, one per bad byte, so a
// corrupt string still shows something and never reads past its end.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at `pos` and advances `pos` past it.
    static char32_t Next(std::string_view s, size_t& pos);
    static std::u32string Decode(std::string_view s);
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(std::u32string_view s);
    static size_t CodePointCount(std::string_view s);
    // The first `count` code points.
    static std::string_view Prefix(std::string_view s, size_t count);
    // Without its last code point ("" stays "").
    static std::string_view DropLast(std::string_view s);
};

} // namespace engine
