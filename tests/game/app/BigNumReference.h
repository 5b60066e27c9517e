#pragma once
// Straightforward print-and-read versions of the amount rules, written without any of the fast
// paths, for the tests to hold the real code against.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "game/app/BigNum.h"
#include "game/app/FloatText.h"

namespace reference {

// Adds one to a string of decimal digits.
inline std::string Increment(std::string digits)
{
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) return "1" + digits;
    ++digits[i];
    return digits;
}

// Rounds value to 7 significant digits, then to `decimals` places (ties to even), reads the
// decimal as a float and writes that float's text.
inline std::string Rounded(float value, int decimals)
{
    char sci[64];
    char* end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 6).ptr;
    std::string text(sci, end);
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    std::string digits = text.substr(0, 1) + text.substr(2, 6);
    int exponent = std::stoi(text.substr(text.find('e') + 1));
    int keep = exponent + 1 + decimals; // digits of value * 10^decimals before its point
    std::string kept;
    if (keep >= 7) {
        kept = digits + std::string(keep - 7, '0');
    } else if (keep < 0) {
        kept = "0";
    } else {
        kept = keep == 0 ? "0" : digits.substr(0, keep);
        std::string rest = digits.substr(keep);
        std::string half = "5" + std::string(rest.size() - 1, '0');
        bool odd = (kept.back() - '0') % 2 == 1;
        if (rest > half || (rest == half && odd)) kept = Increment(kept);
    }
    while (kept.size() <= static_cast<std::size_t>(decimals)) kept = "0" + kept;
    std::string fixed = kept.substr(0, kept.size() - decimals);
    if (decimals > 0) fixed += "." + kept.substr(kept.size() - decimals);
    if (negative) fixed = "-" + fixed;
    float back = 0;
    std::from_chars(fixed.data(), fixed.data() + fixed.size(), back);
    return FloatText::Write(back);
}

// The amount that the text of mantissa and unit reads as, by building that text.
inline BigNum FromText(float mantissa, int unit)
{
    if (!std::isfinite(mantissa) || unit > BigNum::unitMax) return BigNum();
    return *BigNum::TryParse(FloatText::Write(mantissa) + std::string(BigNum::uintString[unit]));
}

inline float Pow1000(int d) { return static_cast<float>(std::pow(1000.0, d)); }

inline BigNum Sum(const BigNum& a, const BigNum& b, bool subtract)
{
    float ma = a.bigNumValue(), mb = b.bigNumValue();
    int ua = a.unitIndex(), ub = b.unitIndex();
    float m;
    int u;
    if (ua == ub) {
        m = subtract ? ma - mb : ma + mb;
        u = ua;
    } else if (ua > ub) {
        m = ua - ub > 4 ? ma : subtract ? ma - mb / Pow1000(ua - ub) : ma + mb / Pow1000(ua - ub);
        u = ua;
    } else {
        float scaled = ma / Pow1000(ub - ua);
        m = ub - ua > 4 ? (subtract ? -mb : mb) : subtract ? scaled - mb : scaled + mb;
        u = ub;
    }
    return FromText(m, m == 0 ? 0 : u);
}

inline BigNum Quotient(const BigNum& a, const BigNum& b)
{
    float ma = a.bigNumValue(), mb = b.bigNumValue();
    int d = a.unitIndex() - b.unitIndex();
    float m = 0;
    int u = 0;
    if (d == 0) m = ma / mb;
    else if (d > 0 && d <= 4) m = ma / (mb / Pow1000(d));
    else if (d >= 5) m = ma / mb, u = d;
    else if (d >= -4) m = (ma / Pow1000(-d)) / mb;
    return FromText(m, m == 0 ? 0 : u);
}

inline std::string NumText(const BigNum& n)
{
    if (n.unitIndex() > 0) return Rounded(n.bigNumValue(), 2) + std::string(BigNum::uintString[n.unitIndex()]);
    double whole = std::trunc(static_cast<double>(n.bigNumValue()));
    whole = std::fmax(std::fmin(whole, std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
    return std::to_string(static_cast<long long>(whole));
}

inline bool Greater(const BigNum& a, const BigNum& b) { return NumText(Sum(b, a, true))[0] == '-'; }
inline bool Less(const BigNum& a, const BigNum& b) { return NumText(Sum(a, b, true))[0] == '-'; }
inline bool GreaterOrEqual(const BigNum& a, const BigNum& b) { return NumText(Sum(a, b, true))[0] != '-'; }
inline bool LessOrEqual(const BigNum& a, const BigNum& b)
{
    std::string t = NumText(Sum(a, b, true));
    return t[0] == '-' || t == "0";
}

} // namespace reference
