#pragma once
#include <array>
#include <string_view>

// The language numbers every text table shares as its column numbers, with
// their two-letter codes; 0 is the id column.
class LanguageCodes {
public:
    static constexpr int kCount = 27;

    // "id" for 0, "" for a number that is no language.
    static constexpr std::string_view Code(int language) {
        return language >= 0 && language <= kCount ? kCodes[static_cast<size_t>(language)] : std::string_view{};
    }

private:
    static constexpr std::array<std::string_view, kCount + 1> kCodes = {
        "id", "en", "es", "pt", "ar", "fr", "ja", "de", "ko", "hi", "zh", "ru", "tr", "vi", "ur",
        "uk", "fa", "th", "sr", "el", "ro", "hu", "cs", "lt", "be", "pl", "bg", "it",
    };
};
