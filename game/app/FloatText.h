#pragma once
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one way amounts become text and back. A float is written in general form with at most
// 7 significant digits and no trailing zeros ("1.5", "60", "0.001", "1.234568E+07", "2.5E-10"),
// "." as the decimal point and no grouping, whatever the process locale. Exact decimal ties are
// broken toward the even digit.
//
// Amounts store the float that their text reads back as, so the hot paths here compute that
// float (and the short display texts) without printing and re-parsing; each fast path falls back
// to the text route wherever it cannot prove the same bits.
class FloatText {
public:
    // Longest text Write produces ("-1.234568E-38"), plus room to spare.
    static constexpr std::size_t kMaxLength = 16;

    static std::string Write(float value);
    // Writes into out (at least kMaxLength chars), returns the length.
    static std::size_t Write(float value, char* out);

    // Reads a number text: optional blanks around it, an optional sign, digits with an optional
    // decimal point, an optional exponent. Anything else (grouping, "inf", "nan", a value beyond
    // the float range) is not a number: returns nothing and, if asked, says why.
    static std::optional<float> Read(std::string_view text, std::string* error = nullptr);

    // The float that Write(value) reads back as.
    static float RoundTrip(float value)
    {
        int exponent;
        return RoundTrip(value, exponent);
    }

    static constexpr int kUnknownExponent = -1000;
    // As RoundTrip, also giving the decimal exponent of the written text's first digit (6 for
    // "1234567", -3 for "0.001234"), worked out before the result itself; kUnknownExponent for
    // zero and for values far from the amounts' usual range.
    static float RoundTrip(float value, int& exponent)
    {
        double digits;
        int scale;
        if (SevenDigits(value, digits, scale)) [[likely]] {
            // digits * 10^-scale is within 2.01 double ulps of digits / 10^scale, so both convert
            // to the same float unless they lie that close to a point halfway between two floats.
            double q = digits * kInversePow10[scale];
            // Seven digits rounding up to 10000000 is a first digit one place higher.
            exponent = 6 - scale + (digits >= 1e7 ? 1 : 0);
            if (!IsNearFloatMidpoint(q)) [[likely]] return std::copysign(static_cast<float>(q), value);
        }
        exponent = kUnknownExponent;
        return RoundTripOutsideFastRange(value);
    }
    // The same, by printing and reading back; the reference the fast path is held to.
    static float RoundTripByText(float value);

    // Takes value to 7 significant digits, rounds that decimal to `decimals` places (0 to 2) with
    // ties to the even digit, and writes the float nearest to it.
    static std::string WriteRounded(float value, int decimals);
    static std::size_t WriteRounded(float value, int decimals, char* out);

private:
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    static constexpr double kInversePow10[] = {1e-0, 1e-1, 1e-2, 1e-3, 1e-4,  1e-5,  1e-6,
                                               1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12};

    // Seven significant digits of |value| for 2^-19 <= |value| < 1e7: |value| ~ digits / 10^scale,
    // 10^6 <= digits <= 10^7, rounded from the exact value with ties to even. With scale <= 12,
    // |value| * 10^scale needs at most 24 + 28 significant bits, so the double product is exact
    // and so is the rounding. Outside that range: false.
    static bool SevenDigits(float value, double& digits, int& scale)
    {
        uint32_t bits = std::bit_cast<uint32_t>(value) & 0x7fffffffu;
        int e2 = static_cast<int>(bits >> 23) - 127;
        double a = std::bit_cast<float>(bits);
        if (e2 < -19 || !(a < 1e7)) return false;
        int p = 6 - ((e2 * 315653) >> 20); // 6 - floor(e2 * log10(2)): one too many in a binade's upper part
        p -= a * kPow10[p] >= 1e7 ? 1 : 0;
        double t = a * kPow10[p];
        constexpr double kRoundEven = 0x1p52; // adding and removing 2^52 rounds to an integer, ties to even
        digits = (t + kRoundEven) - kRoundEven;
        scale = p;
        return true;
    }

    // Within `ulps` double ulps of a point halfway between two neighbouring floats (the low 29
    // of a double's 52 fraction bits are what the float drops; halfway is 1 followed by zeros).
    static bool IsNearFloatMidpoint(double q, uint64_t ulps = 4)
    {
        constexpr uint64_t kLowBits = (uint64_t{1} << 29) - 1;
        uint64_t low = std::bit_cast<uint64_t>(q) & kLowBits;
        return low - ((uint64_t{1} << 28) - ulps) <= 2 * ulps;
    }

    static float RoundTripOutsideFastRange(float value);
    static bool RoundTripWhole(float value, float& result);
    static std::size_t WriteByText(float value, char* out);
    static std::size_t WriteRoundedByText(float value, int decimals, char* out);
};
