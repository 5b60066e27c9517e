/*
 * Parses and prints numbers with from_chars and to_chars, which ignore the process locale. The
 * integer and double readers share ParseWhole, which trims, drops a plus, and accepts the text
 * only if the number uses all of it.
 */
#include "game/app/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// from_chars takes a minus but no plus.
std::string_view WithoutPlus(std::string_view s) {
    // "+-5" keeps its plus and so fails to parse; without the check it would read as -5. A lone
    // "+" is kept and fails too.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    const std::string_view s = WithoutPlus(DecimalText::Trim(text));
    if (s.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, format...);
    // The end check refuses a number with something after it, such as "12a".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

} // namespace

std::string_view DecimalText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> DecimalText::ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text, 10);
}

std::optional<int> DecimalText::ParseInt(std::string_view text) { return ParseWhole<int>(text, 10); }

std::optional<double> DecimalText::ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", so those are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string DecimalText::FormatDouble(double value) {
    // 17 + 16 = 33 characters; the longest shortest form, such as "-1.7976931348623157e+308",
    // takes 24.
    char buffer[std::numeric_limits<double>::max_digits10 + 16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
