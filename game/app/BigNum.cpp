#include "game/app/BigNum.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "game/app/FloatText.h"

namespace {

// 1000 ^ d as a float power, for the unit gaps across which amounts are still added.
constexpr float kPow1000[] = {1.0f, 1000.0f, 1e6f, 1e9f, 1e12f};
constexpr int kMaxScaledGap = 4;
// The same for sums, with a last entry that scales any farther operand to nothing.
constexpr float kSumScale[] = {1.0f, 1000.0f, 1e6f, 1e9f, 1e12f, std::numeric_limits<float>::infinity()};
constexpr float kStep[] = {1.0f, 1000.0f};
// Below this magnitude a negative mantissa at unit 1 or more has the two-decimal text "0" plus
// the unit, without a minus sign: the float below it, 0.0050000004, has the seven digits
// 0.005000000, whose tie rounds to 0.00; this one has 0.005000001, which rounds to 0.01.
constexpr float kNegativeTextThreshold = 0x1.47ae18p-8f;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view UnitView(std::string_view text)
{
    if (text.empty() || IsDigit(text.back())) return {};
    if (text.size() >= 2 && !IsDigit(text[text.size() - 2])) return text.substr(text.size() - 2);
    return text.substr(text.size() - 1);
}

// The text in quotes, control characters spelled out, for log lines.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
            continue;
        }
        constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
    return out + "\"";
}

int32_t TruncatedToInt32(float v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// a or b by a mask rather than a jump, for conditions that go either way at random.
float Select(bool condition, float a, float b)
{
    uint32_t mask = 0u - static_cast<uint32_t>(condition);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & mask) | (std::bit_cast<uint32_t>(b) & ~mask));
}

int DecimalsToShow(float mantissa) { return mantissa < 10.0f ? 2 : mantissa < 100.0f ? 1 : 0; }

} // namespace

BigNum::BigNum(float num) : m_bigNumValue(num)
{
    if (!std::isfinite(num)) *this = Unwritable(num, 0);
}

BigNum::BigNum(std::string_view value) : BigNum(Parse(value, "BigNum")) {}

std::optional<BigNum> BigNum::TryParse(std::string_view text, std::string* error)
{
    auto fail = [&](std::string reason) -> std::optional<BigNum> {
        if (error) *error = Quoted(text) + ": " + reason;
        return std::nullopt;
    };
    if (text.empty()) return fail("empty amount text");
    std::string_view unit = UnitView(text);
    int index = GetUnitIndex(unit);
    if (index < 0) return fail("unknown unit " + Quoted(unit));
    std::string_view number = text.substr(0, text.size() - unit.size());
    if (number.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos)
        return fail("no number before the unit");
    std::string why;
    std::optional<float> mantissa = FloatText::Read(number, &why);
    if (!mantissa) return fail(why);
    return Normalised(index, *mantissa);
}

BigNum BigNum::Parse(std::string_view text, std::string_view context)
{
    std::string error;
    if (std::optional<BigNum> parsed = TryParse(text, &error)) return *parsed;
    engine::Log::Error(std::string(context) + ": not an amount, reading 0: " + error);
    return BigNum();
}

BigNum BigNum::FromParts(float mantissa, int unit)
{
    if (!std::isfinite(mantissa) || unit < 0 || unit > unitMax) [[unlikely]]
        return Unwritable(mantissa, unit);
    int exponent;
    float m = FloatText::RoundTrip(mantissa, exponent);
    // The read-back value is 1000 or more exactly when its text has four whole digits, and below
    // 1 when its first digit is after the point, so the usual single step is known before the
    // value is. It is taken as a multiplication and a division by 1000 or by 1 rather than as a
    // jump that goes either way at random.
    bool positive = mantissa > 0.0f;
    bool up = (exponent >= 3) & positive & (unit < unitMax);
    bool down = (exponent < 0) & (exponent >= -3) & positive & (unit > 0);
    m = m * kStep[down] / kStep[up];
    unit += static_cast<int>(up) - static_cast<int>(down);
    bool moreSteps = (exponent >= 6) | (exponent < -3); // a second step, or an unknown exponent
    if (moreSteps) [[unlikely]]
        return Normalised(unit, m);
    return BigNum(unit, m);
}

BigNum BigNum::Normalised(int unit, float mantissa)
{
    while (mantissa >= 1000.0f && unit < unitMax) {
        mantissa /= 1000.0f;
        ++unit;
    }
    while (mantissa > 0.0f && mantissa < 1.0f && unit > 0) {
        mantissa *= 1000.0f;
        --unit;
    }
    return BigNum(unit, mantissa);
}

BigNum BigNum::Unwritable(float mantissa, int unit)
{
    engine::Log::Error("BigNum: result " + FloatText::Write(mantissa) + " at unit index " + std::to_string(unit) +
                       " has no amount text, reading 0");
    return BigNum();
}

bool BigNum::IsNormalDigit(std::string_view text) { return !text.empty() && IsDigit(text.back()); }

std::string BigNum::GetUnitString(std::string_view text) { return std::string(UnitView(text)); }

int BigNum::GetUnitIndex(std::string_view unit)
{
    if (unit.size() == 2 && (unit[0] == 'a' || unit[0] == 'b') && unit[1] >= 'a' && unit[1] <= 'z')
        return (unit[0] == 'a' ? 5 : 31) + (unit[1] - 'a');
    for (int i = 0; i <= 4; ++i)
        if (unit == uintString[i]) return i;
    return -1;
}

std::string BigNum::WithUnit(const char* number, std::size_t length) const
{
    std::string_view unit = uintString[m_unitIndex];
    char buf[FloatText::kMaxLength + 2];
    std::copy_n(number, length, buf);
    std::copy(unit.begin(), unit.end(), buf + length);
    return std::string(buf, length + unit.size());
}

std::string BigNum::WholeText() const
{
    char buf[16];
    char* end = std::to_chars(buf, buf + sizeof buf, TruncatedToInt32(m_bigNumValue)).ptr;
    return std::string(buf, end);
}

std::string BigNum::RoundedText(int decimals) const
{
    char buf[FloatText::kMaxLength];
    return WithUnit(buf, FloatText::WriteRounded(m_bigNumValue, decimals, buf));
}

std::string BigNum::GetRealString() const
{
    char buf[FloatText::kMaxLength];
    return WithUnit(buf, FloatText::Write(m_bigNumValue, buf));
}

std::string BigNum::GetStringForShow() const
{
    return m_unitIndex == 0 ? WholeText() : RoundedText(DecimalsToShow(m_bigNumValue));
}

std::string BigNum::GetString() const { return RoundedText(DecimalsToShow(m_bigNumValue)); }

std::string BigNum::GetNumText() const { return m_unitIndex == 0 ? WholeText() : RoundedText(2); }

std::string BigNum::GetNumNoUnit() const
{
    int64_t n = TruncatedToInt32(m_bigNumValue);
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    for (int i = 0; i < m_unitIndex && n != 0; ++i) n = std::clamp<int64_t>(n * 1000, kMin, kMax);
    return std::to_string(n);
}

float BigNum::GetNum() const
{
    float n = m_bigNumValue;
    for (int i = 0; i < m_unitIndex; ++i) n *= 1000.0f;
    return n;
}

BigNum::Parts BigNum::Sum(const BigNum& a, float mantissaB, int unitB)
{
    // Subtraction comes here with B's mantissa negated, which gives the same bits as subtracting.
    // The operand of the lower unit is scaled down and added, or dropped past four units apart.
    bool aIsLarger = a.m_unitIndex >= unitB;
    float larger = Select(aIsLarger, a.m_bigNumValue, mantissaB);
    float smaller = Select(aIsLarger, mantissaB, a.m_bigNumValue);
    int gap = std::min(std::abs(a.m_unitIndex - unitB), kMaxScaledGap + 1);
    float m = larger + smaller / kSumScale[gap];
    int unit = std::max(a.m_unitIndex, unitB);
    return {m, m == 0.0f ? 0 : unit};
}

BigNum::Parts BigNum::Quotient(const BigNum& a, const BigNum& b)
{
    float m;
    int unit = 0;
    int gap = a.m_unitIndex - b.m_unitIndex;
    if (gap == 0) {
        m = a.m_bigNumValue / b.m_bigNumValue;
    } else if (gap > 0 && gap <= kMaxScaledGap) {
        m = a.m_bigNumValue / (b.m_bigNumValue / kPow1000[gap]);
    } else if (gap > kMaxScaledGap) {
        m = a.m_bigNumValue / b.m_bigNumValue;
        unit = gap;
    } else if (-gap <= kMaxScaledGap) {
        m = (a.m_bigNumValue / kPow1000[-gap]) / b.m_bigNumValue;
    } else {
        m = 0.0f;
    }
    return {m, m == 0.0f ? 0 : unit};
}

BigNum operator+(const BigNum& a, const BigNum& b)
{
    BigNum::Parts s = BigNum::Sum(a, b.m_bigNumValue, b.m_unitIndex);
    return BigNum::FromParts(s.mantissa, s.unit);
}

BigNum operator-(const BigNum& a, const BigNum& b)
{
    BigNum::Parts s = BigNum::Difference(a, b);
    return BigNum::FromParts(s.mantissa, s.unit);
}

BigNum operator*(const BigNum& a, float f) { return BigNum::FromParts(a.m_bigNumValue * f, a.m_unitIndex); }

BigNum operator/(const BigNum& a, float f) { return BigNum::FromParts(a.m_bigNumValue / f, a.m_unitIndex); }

BigNum operator*(const BigNum& a, const BigNum& b)
{
    return BigNum::FromParts(a.m_bigNumValue * b.m_bigNumValue, a.m_unitIndex + b.m_unitIndex);
}

BigNum operator/(const BigNum& a, const BigNum& b)
{
    BigNum::Parts q = BigNum::Quotient(a, b);
    return BigNum::FromParts(q.mantissa, q.unit);
}

// Whether GetNumText of the difference d begins with "-". A negative difference is never
// normalised, so its unit is the one Sum gives, and reading its text back only moves the mantissa
// to the float of its seven digits, which keeps it on the same side of both thresholds.
bool BigNum::IsNegativeText(Parts d)
{
    if (!std::isfinite(d.mantissa)) [[unlikely]]
        return FromParts(d.mantissa, d.unit).m_bigNumValue < 0.0f;
    return d.mantissa <= (d.unit == 0 ? -1.0f : -kNegativeTextThreshold);
}

// Whether GetNumText of the difference d is exactly "0" (not "0K"): it ends at unit 0 with a
// whole part of 0. Reading the text back keeps a mantissa of 1 or more at 1 or more, so only a
// positive one below 1 at a higher unit needs the full result.
bool BigNum::IsZeroText(Parts d)
{
    float m = d.mantissa;
    bool needsResult = ((d.unit != 0) & (m >= 0.0f) & (m < 1.0f)) | !std::isfinite(m);
    if (needsResult) [[unlikely]] {
        BigNum r = FromParts(m, d.unit);
        return r.m_unitIndex == 0 && r.m_bigNumValue > -1.0f && r.m_bigNumValue < 1.0f;
    }
    return (d.unit == 0) & (m > -1.0f) & (m < 1.0f);
}

BigNum::Parts BigNum::Difference(const BigNum& a, const BigNum& b) { return Sum(a, -b.m_bigNumValue, b.m_unitIndex); }

bool operator>(const BigNum& a, const BigNum& b) { return BigNum::IsNegativeText(BigNum::Difference(b, a)); }

bool operator<(const BigNum& a, const BigNum& b) { return BigNum::IsNegativeText(BigNum::Difference(a, b)); }

bool operator>=(const BigNum& a, const BigNum& b) { return !BigNum::IsNegativeText(BigNum::Difference(a, b)); }

bool operator<=(const BigNum& a, const BigNum& b)
{
    BigNum::Parts d = BigNum::Difference(a, b);
    return BigNum::IsNegativeText(d) || BigNum::IsZeroText(d);
}
