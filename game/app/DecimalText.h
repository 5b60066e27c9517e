#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strict reading of the decimal numbers that preferences and server replies carry: blanks
// around the number are allowed, anything else that is not part of it makes it no number.
class DecimalText {
public:
    // An optional sign and digits, within the range of the result.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    // A finite decimal number ("12", "-0.25", "1e3"); never inf or nan.
    static std::optional<double> ParseDouble(std::string_view text);
    // The shortest text that reads back as the same double.
    static std::string FormatDouble(double value);

    static std::string_view Trim(std::string_view text);
};
