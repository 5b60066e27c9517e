#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>...</color>,
// <b>, <i>, <size=N> (the last three are accepted and dropped). A tag that is
// not well formed stays in the text as written.
class RichText {
public:
    struct ColorSpan {
        size_t begin = 0, end = 0; // code point indices into `plain`
        Color color;
    };
    struct Result {
        std::string plain;
        std::vector<ColorSpan> spans;
    };

    static Result Parse(std::string_view markup);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace engine
