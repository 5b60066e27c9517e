#pragma once
#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 for the few places that must see a text as the platform's UTF-16 code units.
class Utf16 {
public:
    static constexpr char16_t kReplacement = 0xFFFD;

    // Malformed UTF-8 (stray continuation bytes, overlong or cut-off sequences, encoded
    // surrogates, values above U+10FFFF) reads as U+FFFD per bad byte; *valid tells whether any did.
    static std::u16string FromUtf8(std::string_view utf8, bool* valid = nullptr);
    // An unpaired surrogate writes as U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
};
