#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The amount type of the mall economy: a float mantissa times 1000 ^ unitIndex, the power named by
// a short unit text ("", "K", "M", "B", "T", "aa" .. "az", "ba" .. "bz").
//
// Every arithmetic result is written as "<float text of the mantissa><unit text>" and read back,
// so it keeps at most seven significant digits and is normalised (1 <= mantissa < 1000, except
// below 1 at unit 0 and 1000 or more at the top unit; negative values are left as they come).
// Comparisons are decided on the two-decimal text (GetNumText) of a difference, so a difference
// that rounds away counts as none: 999 >= 1K holds, and paying 1K out of 999 is allowed.
// The results are computed without building those texts, to the same bits.
//
// Texts that are not amounts never turn silently into a value: TryParse says what is wrong, and
// the text constructor logs it and reads as 0. Results that cannot be written as an amount text
// (division by zero, a float overflow, a unit beyond the top one) are logged and read as 0 too.
class BigNum {
public:
    static constexpr int unitMax = 56;
    static constexpr std::array<std::string_view, unitMax + 1> uintString = {
        "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
        "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay",
        "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn",
        "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};

    BigNum() = default;
    // Unit 0 and the mantissa as given, not normalised: 5000 stays 5000 until an operation.
    explicit BigNum(float num);
    // Reads an amount text ("10K", "1.5", "-0.0009999871K"); logs and reads as 0 if it is none.
    explicit BigNum(std::string_view value);

    // The amount a text reads as, or nothing with the reason in *error: an empty text, a unit
    // alone, a number part that is not a number, or an unknown unit (units are case-sensitive).
    static std::optional<BigNum> TryParse(std::string_view text, std::string* error = nullptr);
    // As TryParse; when the text is not an amount, logs the reason after `context` (the asset,
    // row and column it came from) and returns 0.
    static BigNum Parse(std::string_view text, std::string_view context);
    // The amount that the float text of mantissa followed by the unit text of unit reads as.
    static BigNum FromParts(float mantissa, int unit);

    // The last character is a digit 0 to 9.
    static bool IsNormalDigit(std::string_view text);
    // The unit text at the end of a text: its last character, with the one before it when that
    // is not a digit; empty when the text ends in a digit.
    static std::string GetUnitString(std::string_view text);
    // Index of a unit text in uintString, or -1 if it is none.
    static int GetUnitIndex(std::string_view unit);

    int unitIndex() const { return m_unitIndex; }
    float bigNumValue() const { return m_bigNumValue; }

    // Full form, the stored form of balances: "1.23456K", "60", "-0.0009999871K".
    std::string GetRealString() const;
    // Display form: unit 0 the whole part ("999"); otherwise 2 decimals below 10, 1 below 100,
    // none above, then the unit ("1.23K", "12.3K", "124K"). Never renormalised ("1000K").
    std::string GetStringForShow() const;
    // As GetStringForShow, except that unit 0 is rounded by the same rule ("5.26", "1000").
    std::string GetString() const;
    // Unit 0 the whole part; otherwise two decimals and the unit ("12.34K"). Comparisons use it.
    std::string GetNumText() const;
    // The whole part of the mantissa times 1000 per unit in 32-bit integers, saturating at their
    // range ("1.5K" gives "1000").
    std::string GetNumNoUnit() const;
    // The mantissa times 1000 per unit in float arithmetic.
    float GetNum() const;

    friend BigNum operator+(const BigNum& a, const BigNum& b);
    friend BigNum operator-(const BigNum& a, const BigNum& b);
    friend BigNum operator*(const BigNum& a, float f);
    friend BigNum operator/(const BigNum& a, float f);
    friend BigNum operator*(const BigNum& a, const BigNum& b);
    friend BigNum operator/(const BigNum& a, const BigNum& b);
    // No equality: amounts are only ever ordered, through the text of their difference.
    friend bool operator>(const BigNum& a, const BigNum& b);
    friend bool operator<(const BigNum& a, const BigNum& b);
    friend bool operator>=(const BigNum& a, const BigNum& b);
    friend bool operator<=(const BigNum& a, const BigNum& b);

private:
    struct Parts {
        float mantissa;
        int unit;
    };

    BigNum(int unit, float mantissa) : m_unitIndex(unit), m_bigNumValue(mantissa) {}
    static BigNum Normalised(int unit, float mantissa);
    static BigNum Unwritable(float mantissa, int unit);
    static Parts Sum(const BigNum& a, float mantissaB, int unitB);
    static Parts Quotient(const BigNum& a, const BigNum& b);
    static Parts Difference(const BigNum& a, const BigNum& b);
    static bool IsNegativeText(Parts difference);
    static bool IsZeroText(Parts difference);
    std::string WithUnit(const char* number, std::size_t length) const;
    std::string WholeText() const;
    std::string RoundedText(int decimals) const;

    int m_unitIndex = 0;
    float m_bigNumValue = 0.0f;
};
