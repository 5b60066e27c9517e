/*
 * Converts floats to text and back, and holds the slower routes behind the header's fast path.
 * Write and Read are the reference pair: a round trip means printing seven digits and parsing them
 * again. RoundTripOutsideFastRange tries an exact division, then whole-number arithmetic, and
 * prints only when neither applies. WriteRounded works on the seven decimal digits as an integer,
 * so its ties are decimal ties and not binary ones.
 */
#include "game/app/FloatText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

template <uint32_t Div>
uint32_t DivideHalfEvenBy(uint32_t n)
{
    uint32_t q = n / Div;
    uint32_t r = n - q * Div;
    // Only an odd quotient moves up on a tie: with Div 10, 125 gives 12 and 135 gives 14.
    if (r > Div / 2 || (r == Div / 2 && (q & 1u))) ++q;
    return q;
}

// Rounds n / 10^shift to an integer, ties to even; the divisions by constants stay cheap.
uint32_t DivideHalfEven(uint32_t n, int shift)
{
    // A negative shift would land in the default and give 0; both callers pass a shift above 0.
    switch (shift) {
    case 0: return n;
    case 1: return DivideHalfEvenBy<10>(n);
    case 2: return DivideHalfEvenBy<100>(n);
    case 3: return DivideHalfEvenBy<1000>(n);
    case 4: return DivideHalfEvenBy<10000>(n);
    case 5: return DivideHalfEvenBy<100000>(n);
    case 6: return DivideHalfEvenBy<1000000>(n);
    case 7: return DivideHalfEvenBy<10000000>(n);
    case 8: return DivideHalfEvenBy<100000000>(n);
    case 9: return DivideHalfEvenBy<1000000000>(n);
    default: return 0; // n < 10^8: less than half of 10^shift
    }
}

// Scale is 10 to the number of decimals, so n = 1205 with Scale 100 is "12.05".
template <uint32_t Scale>
char* WriteFixedBy(uint32_t n, char* p, char* end)
{
    p = std::to_chars(p, end, n / Scale).ptr;
    uint32_t fraction = n % Scale;
    if (fraction == 0) return p;
    *p++ = '.';
    // Stepping by unit keeps inner zeros, and stopping at fraction 0 drops trailing ones: 5 of 100
    // gives "05", 50 gives "5".
    for (uint32_t unit = Scale / 10; unit > 0 && fraction != 0; unit /= 10) {
        *p++ = static_cast<char>('0' + fraction / unit);
        fraction %= unit;
    }
    return p;
}

// Writes n / 10^decimals ("12.5", "0.05", "3"), trailing zeros after the point dropped.
std::size_t WriteFixed(bool negative, uint32_t n, int decimals, char* out)
{
    char* p = out;
    char* end = out + FloatText::kMaxLength;
    if (negative) *p++ = '-';
    // A count other than 0 or 1 is written as two places, so callers clamp it to 0 to 2 first.
    p = decimals == 0 ? std::to_chars(p, end, n).ptr
        : decimals == 1 ? WriteFixedBy<10>(n, p, end)
                        : WriteFixedBy<100>(n, p, end);
    return static_cast<std::size_t>(p - out);
}

} // namespace

std::string FloatText::Write(float value)
{
    char buf[kMaxLength];
    return std::string(buf, Write(value, buf));
}

std::size_t FloatText::Write(float value, char* out)
{
    // Minus zero also compares equal to 0, so it is written without a sign.
    if (value == 0.0f) {
        out[0] = '0';
        return 1;
    }
    return WriteByText(value, out);
}

std::size_t FloatText::WriteByText(float value, char* out)
{
    if (std::isnan(value)) return static_cast<std::size_t>(std::copy_n("NaN", 3, out) - out);
    if (std::isinf(value)) {
        std::string_view text = value > 0 ? "Infinity" : "-Infinity";
        return static_cast<std::size_t>(std::copy(text.begin(), text.end(), out) - out);
    }
    char* end = std::to_chars(out, out + kMaxLength, value, std::chars_format::general, 7).ptr;
    // to_chars writes a small "e" where the amounts' text has a capital; from_chars reads either.
    std::replace(out, end, 'e', 'E');
    return static_cast<std::size_t>(end - out);
}

std::optional<float> FloatText::Read(std::string_view text, std::string* error)
{
    std::string_view s = TrimBlanks(text);
    if (s.empty()) {
        SetError(error, "empty number");
        return std::nullopt;
    }
    std::size_t first = 0;
    if (s.front() == '+') s.remove_prefix(1);
    else if (s.front() == '-') first = 1; // from_chars reads the minus itself
    // Without this check from_chars would accept "inf" and "nan". It also stops "+-5", since after
    // a plus is removed the next character must be a digit or the point.
    bool startsWell = s.size() > first && (std::isdigit(static_cast<unsigned char>(s[first])) || s[first] == '.');
    float value = 0.0f;
    auto [ptr, ec] = startsWell ? std::from_chars(s.data(), s.data() + s.size(), value)
                                : std::from_chars_result{s.data(), std::errc::invalid_argument};
    // Tested before the general failure below, which would otherwise report these as "not a
    // number".
    if (ec == std::errc::result_out_of_range) {
        SetError(error, "number beyond the float range");
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        SetError(error, "not a number");
        return std::nullopt;
    }
    return value;
}

// Whole floats from 1e7 to 1e19: their seven digits by integer division, and the float of
// digits * 10^e, which is exact in double for e <= 12.
bool FloatText::RoundTripWhole(float value, float& result)
{
    double a = std::fabs(static_cast<double>(value));
    // Written as a negation so that NaN is refused too. The upper bound keeps the cast inside 64
    // bits and the power lookup below inside its table.
    if (!(a >= 1e7 && a < 1e19)) return false;
    auto v = static_cast<uint64_t>(a);
    // e counts the digits beyond seven. 16777216 has eight, so e is 1; q = 1677721 with r = 6
    // rounds up to 1677722, and the result is 16777220.
    int e = 0;
    while (v >= static_cast<uint64_t>(kPow10[e + 7])) ++e;
    auto pow = static_cast<uint64_t>(kPow10[e]);
    uint64_t q = v / pow;
    uint64_t r = v - q * pow;
    if (r > pow / 2 || (r == pow / 2 && (q & 1u))) ++q;
    result = std::copysign(static_cast<float>(static_cast<double>(q) * kPow10[e]), value);
    return true;
}

float FloatText::RoundTripOutsideFastRange(float value)
{
    // Turns minus zero into plain zero, matching its text "0".
    if (value == 0.0f) return 0.0f;
    double digits;
    int scale;
    if (SevenDigits(value, digits, scale)) {
        // Near a float midpoint: the correctly rounded quotient decides, unless it is itself one.
        double q = digits / kPow10[scale];
        // Digits and power are both exact doubles, so only the division rounds. With 0 ulps just
        // the exact midpoint is refused: there the rounded quotient may hide which side the true
        // one lies on.
        if (!IsNearFloatMidpoint(q, 0)) return std::copysign(static_cast<float>(q), value);
    }
    float result;
    if (RoundTripWhole(value, result)) return result;
    return RoundTripByText(value);
}

float FloatText::RoundTripByText(float value)
{
    // Read refuses "Infinity" and "NaN", so without this line both would come back as 0.
    if (!std::isfinite(value)) return value;
    char buf[kMaxLength];
    return Read(std::string_view(buf, Write(value, buf))).value_or(0.0f);
}

std::string FloatText::WriteRounded(float value, int decimals)
{
    char buf[kMaxLength];
    return std::string(buf, WriteRounded(value, decimals, buf));
}

std::size_t FloatText::WriteRounded(float value, int decimals, char* out)
{
    decimals = std::clamp(decimals, 0, 2);
    double a = std::fabs(static_cast<double>(value));
    // Up to 1000, every decimal with at most two places reads back as a float that prints as
    // that decimal again, so these texts are written straight from the digits.
    if (!(a < 1000.0)) return WriteRoundedByText(value, decimals, out);
    double digits = 0;
    int scale = 0;
    // From 0.001 up to 1000 the value is inside the range SevenDigits accepts, so its result needs
    // no check.
    if (a >= 0.001) SevenDigits(value, digits, scale); // below 0.001 nothing survives two decimals
    // For 2.675 at two decimals, digits are 2675000 and scale is 6; dividing by 10^4 leaves a tie
    // on the odd 267, so 268 is kept and "2.68" written.
    uint32_t kept = digits == 0 ? 0 : DivideHalfEven(static_cast<uint32_t>(digits), scale - decimals);
    // The sign is dropped when nothing is kept, so -0.001 gives "0" and not "-0".
    return WriteFixed(value < 0 && kept != 0, kept, decimals, out);
}

std::size_t FloatText::WriteRoundedByText(float value, int decimals, char* out)
{
    if (!std::isfinite(value)) return Write(value, out);
    // "d.dddddde+XX": the seven digits and the exponent of the value's first digit.
    char sci[32];
    char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 6).ptr;
    uint32_t digits = static_cast<uint32_t>(sci[0] - '0');
    for (int i = 2; i < 8; ++i) digits = digits * 10 + static_cast<uint32_t>(sci[i] - '0');
    int exponent = 0;
    // from_chars takes no plus, so reading starts after the sign, which is applied separately.
    std::from_chars(sci + 10, end, exponent);
    if (sci[9] == '-') exponent = -exponent;
    // 1234.567 at one decimal has digits 1234567 and exponent 3, so shift is 2; 12346 is kept and
    // "1234.6" written.
    int shift = (6 - exponent) - decimals; // digits below the kept places
    // The seven digits already end at or before the kept places, as for 123456.7 at two decimals,
    // where shift is -1.
    if (shift <= 0) return Write(RoundTrip(value), out);
    uint32_t kept = DivideHalfEven(digits, shift);
    char fixed[kMaxLength];
    std::size_t length = WriteFixed(value < 0 && kept != 0, kept, decimals, fixed);
    return Write(Read(std::string_view(fixed, length)).value_or(0.0f), out);
}
