/*
 * Holds BigNum, a float mantissa with a unit index counting powers of 1000, to its rules in two
 * ways. Tables of worked cases pin parsing, arithmetic, the display texts and comparison. Then
 * seeded random samples are run through both BigNum and the plain print-and-read versions in the
 * reference namespace, and results must agree to the last bit. The common thread is that amounts
 * behave as if each result were written as text and read back, so rounding to seven digits is part
 * of the arithmetic.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/BigNum.h"
#include "game/app/BigNumReference.h"
#include "support/LogCapture.h"

namespace {

using qvtest::LogCapture;

// Comparing bits leaves no tolerance and also tells -0 from +0, which == on floats does not.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// A failed ASSERT leaves only this helper, so the calling loop goes on to its next comparison.
void ExpectSame(const BigNum& actual, const BigNum& expected, const std::string& what)
{
    ASSERT_EQ(actual.unitIndex(), expected.unitIndex()) << what;
    ASSERT_EQ(Bits(actual.bigNumValue()), Bits(expected.bigNumValue()))
        << what << ": " << actual.GetRealString() << " vs " << expected.GetRealString();
}

TEST(BigNumTest, UnitTextsRunFromKToBz)
{
    // Index i stands for 1000 to the power i. K, M, B and T take 1 to 4, then letter pairs count
    // on from aa at 5: af is 5 + 5 = 10, and ba follows az at 31.
    EXPECT_EQ(BigNum::uintString[0], "");
    EXPECT_EQ(BigNum::uintString[4], "T");
    EXPECT_EQ(BigNum::uintString[5], "aa");
    EXPECT_EQ(BigNum::uintString[10], "af");
    EXPECT_EQ(BigNum::uintString[30], "az");
    EXPECT_EQ(BigNum::uintString[31], "ba");
    EXPECT_EQ(BigNum::uintString[56], "bz");
    for (int i = 0; i <= BigNum::unitMax; ++i) EXPECT_EQ(BigNum::GetUnitIndex(BigNum::uintString[i]), i);
    // Lookup is exact: no case folding, no trimming, and no pairs beyond bz.
    for (const char* unit : {"k", "m", "A", "Aa", "ca", "a", "zz", "K\r", " K"}) EXPECT_EQ(BigNum::GetUnitIndex(unit), -1) << unit;
}

TEST(BigNumTest, SplitsTheUnitOffTheEnd)
{
    EXPECT_TRUE(BigNum::IsNormalDigit("150"));
    EXPECT_FALSE(BigNum::IsNormalDigit("15K"));
    EXPECT_FALSE(BigNum::IsNormalDigit(""));
    // The unit is whatever follows the last digit, known or not, so a stray carriage return stays
    // in it and the lookup can then refuse it.
    EXPECT_EQ(BigNum::GetUnitString("1.5aa"), "aa");
    EXPECT_EQ(BigNum::GetUnitString("1.5K"), "K");
    EXPECT_EQ(BigNum::GetUnitString("K"), "K");
    EXPECT_EQ(BigNum::GetUnitString("15"), "");
    EXPECT_EQ(BigNum::GetUnitString("1.5K\r"), "K\r");
}

TEST(BigNumTest, ParsesAndNormalises)
{
    struct Case {
        const char* text;
        int unit;
        float mantissa;
    };
    // A mantissa of 1000 or more moves up a unit and one below 1 moves down: 1500 becomes 1.5K,
    // 0.5K becomes 500. Three kinds stay as they are: negatives (-5000 keeps unit 0), zero (0K
    // keeps its K), and amounts in bz with no unit above them.
    const Case cases[] = {
        {"1500", 1, 1.5f},     {"0.5K", 0, 500.0f},  {"1500bz", 56, 1500.0f}, {"-5000", 0, -5000.0f},
        {"10K", 1, 10.0f},     {"1.5aa", 5, 1.5f},   {"2af", 10, 2.0f},       {"3ag", 11, 3.0f},
        {"4az", 30, 4.0f},     {"5ba", 31, 5.0f},    {"6bz", 56, 6.0f},       {"1e3K", 2, 1.0f},
        {" 5", 0, 5.0f},       {"0", 0, 0.0f},       {"0K", 1, 0.0f},         {"0.002K", 0, 2.0f},
        {"-0.5K", 1, -0.5f},   {"999", 0, 999.0f},   {"3.76bg", 37, 3.76f},   {"+2M", 2, 2.0f},
    };
    for (const Case& c : cases) {
        std::optional<BigNum> n = BigNum::TryParse(c.text);
        ASSERT_TRUE(n.has_value()) << c.text;
        EXPECT_EQ(n->unitIndex(), c.unit) << c.text;
        EXPECT_FLOAT_EQ(n->bigNumValue(), c.mantissa) << c.text;
    }
    // Seven significant digits are written, so 1.2345678 shows as 1.234568. The exponent form that
    // large unit-less floats are written in must also read back; it ends in a digit and so has no
    // unit.
    EXPECT_EQ(BigNum("1234.5678").GetRealString(), "1.234568K");
    EXPECT_EQ(BigNum("1.234568E+07").GetRealString(), "12.34568M");
}

TEST(BigNumTest, RefusesTextsThatAreNoAmount)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "empty"},
        {"K", "no number"},
        {"aa", "no number"},
        {"1.5k", "unknown unit \"k\""},     // units are case-sensitive
        {"1.5K\r", "unknown unit \"K\\x0d\""}, // a carriage return left in a grid cell
        {"1.5 ", "unknown unit \" \""},
        {"1.K", "unknown unit \".K\""},
        {"12q", "unknown unit \"q\""},
        {"ab1K", "not a number"},
        {"1,5K", "not a number"}, // no digit grouping
        {"1.5.2M", "not a number"},
        {"--5", "not a number"},
        {"nan", "not a number"},
        {"1e50", "beyond"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BigNum::TryParse(c.text, &error).has_value()) << c.text;
        // Only part of the message is compared, which pins the kind of refusal but leaves the full
        // wording free.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
}

TEST(BigNumTest, BadTextLogsWhereItCameFromAndReadsAsZero)
{
    LogCapture log(engine::LogLevel::Error);
    BigNum n = BigNum::Parse("12x", "DataEn/level row 3 column 2");
    EXPECT_EQ(n.unitIndex(), 0);
    EXPECT_EQ(n.bigNumValue(), 0.0f);
    // The constructor takes no place name, so its log line can identify only the bad text itself.
    BigNum viaConstructor("K");
    EXPECT_EQ(viaConstructor.GetRealString(), "0");
    const std::vector<std::string> errors = log.Lines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("DataEn/level row 3 column 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"12x\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"K\""), std::string::npos) << errors[1];
}

TEST(BigNumTest, ArithmeticGoesThroughItsText)
{
    using Op = std::function<BigNum()>;
    // The operation is stored as a function so that it runs in the loop below, not while the table
    // is built.
    struct Case {
        const char* what;
        Op op;
        const char* real;
    };
    auto n = [](const char* t) { return BigNum(t); };
    // Operands are brought to the larger unit first. Over more than four units apart the smaller
    // is ignored, as with 1K + 1ab. 5 - 1M gives -0.999995M and stays in M because negatives are
    // not normalised. A difference of zero loses its unit ("0"), but a product with a zero factor
    // keeps it ("0K"). The odd digits of 999 - 1K are float error from 0.999 - 1, and the table
    // expects them exactly.
    const Case cases[] = {
        {"1.5K + 500", [&] { return n("1.5K") + n("500"); }, "2K"},
        {"1K + 1T", [&] { return n("1K") + n("1T"); }, "1T"},
        {"1K + 1ab", [&] { return n("1K") + n("1ab"); }, "1ab"},
        {"1ab + 1K", [&] { return n("1ab") + n("1K"); }, "1ab"},
        {"1K - 1ab", [&] { return n("1K") - n("1ab"); }, "-1ab"},
        {"5 - 1M", [&] { return n("5") - n("1M"); }, "-0.999995M"},
        {"999 + 1", [&] { return n("999") + n("1"); }, "1K"},
        {"999 - 1K", [&] { return n("999") - n("1K"); }, "-0.0009999871K"},
        {"1.0001K - 1K", [&] { return n("1.0001K") - n("1K"); }, "0.1000166"},
        {"5K - 5K", [&] { return n("5K") - n("5K"); }, "0"},
        {"float 5000 + 0", [&] { return BigNum(5000.0f) + BigNum(0.0f); }, "5K"},
        {"1234.5678 + 0", [&] { return BigNum(1234.5678f) + BigNum(0.0f); }, "1.234568K"},
        {"2K x 0.5", [&] { return n("2K") * 0.5f; }, "1K"},
        {"2K x 0", [&] { return n("2K") * 0.0f; }, "0K"},
        {"3K / 4", [&] { return n("3K") / 4.0f; }, "750"},
        {"1.5K x 1000", [&] { return n("1.5K") * 1000.0f; }, "1.5M"},
        {"1.5K x 3600 x 24 x 10", [&] { return n("1.5K") * 3600.0f * 24.0f * 10.0f; }, "1.296B"},
        {"2K x 3M", [&] { return n("2K") * n("3M"); }, "6B"},
        {"6B / 3K", [&] { return n("6B") / n("3K"); }, "2M"},
        {"1bz / 1K", [&] { return n("1bz") / n("1K"); }, "1by"},
        {"1K / 1ab", [&] { return n("1K") / n("1ab"); }, "0"},
        {"3K / 3K", [&] { return n("3K") / n("3K"); }, "1"},
        {"1K / 3", [&] { return n("1K") / 3.0f; }, "333.3333"},
        {"999bz + 1bz", [&] { return n("999bz") + n("1bz"); }, "1000bz"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op().GetRealString(), c.real) << c.what;
}

TEST(BigNumTest, ResultsWithoutAnAmountTextAreLoggedAndReadAsZero)
{
    LogCapture log(engine::LogLevel::Error);
    // Each of these five lines logs one error: two divisions by zero, a unit index of 1 + 56 = 57
    // past the top, 500 x 1e37 beyond the float range, and a NaN.
    EXPECT_EQ((BigNum("3K") / 0.0f).GetRealString(), "0");
    EXPECT_EQ((BigNum("3K") / BigNum("0")).GetRealString(), "0");
    EXPECT_EQ((BigNum("1K") * BigNum("1bz")).GetRealString(), "0"); // no unit above bz
    EXPECT_EQ((BigNum("500bz") * 1e37f).GetRealString(), "0");      // float overflow
    EXPECT_EQ(BigNum(NAN).GetRealString(), "0");
    EXPECT_EQ(log.Count(), 5u);
}

// One amount and its four texts: real has up to seven digits, string about three, numText at most
// two decimals with a unit and a whole number without. Show follows string when there is a unit
// and numText when there is none.
struct TextCase {
    BigNum value;
    const char* real;
    const char* show;
    const char* string;
    const char* numText;
};

TEST(BigNumTest, WritesItsFourTexts)
{
    // Ties go to the even digit: 123.5K and 124.5K both show as 124K, and 12.345K becomes 12.34K
    // in the last column. Rounding does not change the unit, so 999.995K reads 1000K and not 1M. A
    // negative that rounds to zero loses its sign. Amounts made from a float are not normalised,
    // hence 5000 and not 5K.
    const TextCase cases[] = {
        {BigNum("999.9"), "999.9", "999", "1000", "999"},
        {BigNum("999.995K"), "999.995K", "1000K", "1000K", "1000K"},
        {BigNum("9.999M"), "9.999M", "10M", "10M", "10M"},
        {BigNum("99.96K"), "99.96K", "100K", "100K", "99.96K"},
        {BigNum("12.345K"), "12.345K", "12.3K", "12.3K", "12.34K"},
        {BigNum("1.23456K"), "1.23456K", "1.23K", "1.23K", "1.23K"},
        {BigNum("1.005K"), "1.005K", "1K", "1K", "1K"},
        {BigNum("123.5K"), "123.5K", "124K", "124K", "123.5K"},
        {BigNum("124.5K"), "124.5K", "124K", "124K", "124.5K"},
        {BigNum("60"), "60", "60", "60", "60"},
        {BigNum("5.256"), "5.256", "5", "5.26", "5"},
        {BigNum("12.34"), "12.34", "12", "12.3", "12"},
        {BigNum("250.6"), "250.6", "250", "251", "250"},
        {BigNum("1234"), "1.234K", "1.23K", "1.23K", "1.23K"},
        {BigNum("12345"), "12.345K", "12.3K", "12.3K", "12.34K"},
        {BigNum("123456"), "123.456K", "123K", "123K", "123.46K"},
        {BigNum("76K"), "76K", "76K", "76K", "76K"},
        {BigNum("3.76bg"), "3.76bg", "3.76bg", "3.76bg", "3.76bg"},
        {BigNum("0K"), "0K", "0K", "0K", "0K"},
        {BigNum("1500bz"), "1500bz", "1500bz", "1500bz", "1500bz"},
        {BigNum("-0.0009999871K"), "-0.0009999871K", "0K", "0K", "0K"},
        {BigNum("-1.5K"), "-1.5K", "-1.5K", "-1.5K", "-1.5K"},
        {BigNum("-0.5"), "-0.5", "0", "-0.5", "0"},
        {BigNum(5000.0f), "5000", "5000", "5000", "5000"},
        {BigNum(12345678.0f), "1.234568E+07", "12345678", "1.234568E+07", "12345678"},
        {BigNum(3e9f), "3E+09", "2147483647", "3E+09", "2147483647"},    // saturates
        {BigNum(-3e9f), "-3E+09", "-2147483648", "-3E+09", "-2147483648"},
        {BigNum(2.5e-10f), "2.5E-10", "0", "0", "0"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.value.GetRealString(), c.real);
        EXPECT_EQ(c.value.GetStringForShow(), c.show) << c.real;
        EXPECT_EQ(c.value.GetString(), c.string) << c.real;
        EXPECT_EQ(c.value.GetNumText(), c.numText) << c.real;
    }
}

TEST(BigNumTest, WholeNumbersWithoutUnit)
{
    // The fraction is cut off the mantissa before the unit is applied, so 1.5K gives 1 x 1000.
    // GetNum below keeps it and gives 1500.
    EXPECT_EQ(BigNum("1.5K").GetNumNoUnit(), "1000");
    EXPECT_EQ(BigNum("2.5K").GetNumNoUnit(), "2000");
    EXPECT_EQ(BigNum("9.99").GetNumNoUnit(), "9");
    EXPECT_EQ(BigNum("5M").GetNumNoUnit(), "5000000");
    // Values outside the range of int stop at its limits.
    EXPECT_EQ(BigNum("5B").GetNumNoUnit(), "2147483647");
    EXPECT_EQ(BigNum("-5B").GetNumNoUnit(), "-2147483648");
    EXPECT_EQ(BigNum("1.5K").GetNum(), 1500.0f);
    EXPECT_EQ(BigNum("2.5M").GetNum(), 2500000.0f);
}

TEST(BigNumTest, ComparesOnTheTextOfTheDifference)
{
    struct Case {
        const char* a;
        const char* b;
        bool greater, less, greaterOrEqual, lessOrEqual;
    };
    // The sign is read from the rounded text of the difference. 994 - 1K is -0.006K, written
    // -0.01K, so it is less. 999 - 1K writes as "0K", which has no minus and is not "0" either, so
    // >= holds while both < and <= fail. Without a unit the difference is cut to a whole number,
    // so 10 and 10.5 count as equal. No operator can therefore be replaced by the negation or swap
    // of another without checking this table.
    const Case cases[] = {
        {"999", "1K", false, false, true, false}, // the deficit 0.001K writes as 0K
        {"994", "1K", false, true, false, true},
        {"1K", "1.0001K", false, false, true, false},
        {"10", "10.5", false, false, true, true},
        {"10.5", "10", false, false, true, true},
        {"5K", "5K", false, false, true, true},
        {"0", "0", false, false, true, true},
        {"2K", "1K", true, false, true, false},
        {"1K", "2K", false, true, false, true},
        {"1ab", "1K", true, false, true, false},
        {"-1ab", "1K", false, true, false, true},
        {"1.5bz", "1.4bz", true, false, true, false},
    };
    for (const Case& c : cases) {
        BigNum a(c.a), b(c.b);
        EXPECT_EQ(a > b, c.greater) << c.a << " > " << c.b;
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
        EXPECT_EQ(a >= b, c.greaterOrEqual) << c.a << " >= " << c.b;
        EXPECT_EQ(a <= b, c.lessOrEqual) << c.a << " <= " << c.b;
    }
}

TEST(BigNumTest, SpendingWhatRoundsToTheBalanceLeavesASlightlyNegativeBalance)
{
    BigNum balance("999"), price("1K");
    // The price counts as affordable because the shortfall of about 0.001K writes as 0K. The
    // remainder is then negative, yet by the same rule it is not less than zero.
    ASSERT_TRUE(balance >= price);
    BigNum left = balance - price;
    EXPECT_EQ(left.GetRealString(), "-0.0009999871K");
    EXPECT_FALSE(left < BigNum(0.0f));
}

// Amounts spread over every unit, with the negatives, small unit-0 values and unnormalised
// floats the game can also hold.
std::vector<BigNum> SampleAmounts(std::mt19937& rng, std::size_t count)
{
    std::uniform_real_distribution<double> decade(0.0, 3.0);
    std::uniform_int_distribution<int> unit(0, BigNum::unitMax);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<BigNum> out;
    for (std::size_t i = 0; i < count; ++i) {
        // The exponent is drawn evenly, so mantissas from 1 to 1000 are spread alike over 1 to 10,
        // 10 to 100 and 100 to 1000.
        float mantissa = static_cast<float>(std::pow(10.0, decade(rng)));
        int k = kind(rng);
        // Three kinds in ten are special. This one uses the float constructor, which leaves up to
        // 1e7 unnormalised at unit 0; the next two give negatives and values from 0.001 to 1. The
        // other seven are ordinary amounts.
        if (k == 0) out.push_back(BigNum(mantissa * 1e4f));
        else if (k == 1) out.push_back(reference::FromText(-mantissa, unit(rng)));
        else if (k == 2) out.push_back(reference::FromText(mantissa / 1000.0f, 0));
        else out.push_back(reference::FromText(mantissa, unit(rng)));
    }
    return out;
}

TEST(BigNumTest, FormingAResultMatchesWritingAndReadingItsText)
{
    // A fixed seed repeats the same samples on each run of a build. An added or removed draw
    // shifts all samples after it.
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<double> decade(-7.0, 8.0);
    // Units where a shift of the mantissa meets an edge: no unit below 0, the step from T to aa
    // after 4, from az to ba after 30, and the top at 56.
    const int units[] = {0, 1, 4, 30, 55, 56};
    for (int i = 0; i < 100000; ++i) {
        // Random bits reach tiny, huge and negative floats that the typical range from 1e-7 to 1e8
        // misses. Infinities and NaN turn up too and are skipped below.
        float raw = std::bit_cast<float>(bits(rng));
        float typical = static_cast<float>(std::pow(10.0, decade(rng))) * (i % 3 ? 1.0f : -1.0f);
        for (float m : {raw, typical}) {
            if (!std::isfinite(m)) continue;
            int u = units[i % 6];
            ExpectSame(BigNum::FromParts(m, u), reference::FromText(m, u), FloatText::Write(m) + " at " + std::to_string(u));
        }
    }
}

TEST(BigNumTest, OperatorsMatchThePrintAndReadReference)
{
    std::mt19937 rng(11);
    std::vector<BigNum> as = SampleAmounts(rng, 40000), bs = SampleAmounts(rng, 40000);
    std::uniform_real_distribution<double> factorDecade(-3.0, 4.0);
    LogCapture quiet(engine::LogLevel::Error); // products past the top unit and divisions by zero log
    for (std::size_t i = 0; i < as.size(); ++i) {
        const BigNum& a = as[i];
        const BigNum& b = bs[i];
        float f = static_cast<float>(std::pow(10.0, factorDecade(rng)));
        std::string what = a.GetRealString() + " , " + b.GetRealString();
        // Equal bits require the same float steps as the reference. Multiplying by 0.001 in place
        // of dividing by 1000 could change the last bit and fail here.
        ExpectSame(a + b, reference::Sum(a, b, false), what + " +");
        ExpectSame(a - b, reference::Sum(a, b, true), what + " -");
        ExpectSame(a * f, reference::FromText(a.bigNumValue() * f, a.unitIndex()), what + " * f");
        ExpectSame(a / f, reference::FromText(a.bigNumValue() / f, a.unitIndex()), what + " / f");
        // Units add up, and a sum above unitMax makes the reference return zero, as the operator
        // must.
        ExpectSame(a * b, reference::FromText(a.bigNumValue() * b.bigNumValue(), a.unitIndex() + b.unitIndex()), what + " *");
        ExpectSame(a / b, reference::Quotient(a, b), what + " /");
    }
}

TEST(BigNumTest, ComparisonsMatchThePrintAndReadReference)
{
    std::mt19937 rng(13);
    std::vector<BigNum> as = SampleAmounts(rng, 40000);
    // The nudge is at most 2 percent and shrinks tenfold with each step of i % 5, down to 0.0002
    // percent, so differences fall on both sides of the rounding limit.
    std::uniform_real_distribution<double> nudge(-0.02, 0.02);
    std::uniform_int_distribution<int> unitShift(-1, 1);
    std::vector<BigNum> others = SampleAmounts(rng, as.size());
    for (std::size_t i = 0; i < as.size(); ++i) {
        const BigNum& a = as[i];
        // Mostly near neighbours, where the rounding of the difference decides.
        float scale = static_cast<float>(1.0 + nudge(rng) * std::pow(10.0, -static_cast<int>(i % 5)));
        int unit = std::clamp(a.unitIndex() + (i % 7 == 0 ? unitShift(rng) : 0), 0, BigNum::unitMax);
        // Rescales the mantissa so that a shifted unit leaves the amount nearly the same. Positive
        // amounts mostly normalise back to their old unit, but negatives keep the new one and so
        // test differences across units.
        float toUnit = unit < a.unitIndex() ? 1000.0f : unit > a.unitIndex() ? 0.001f : 1.0f;
        BigNum near = reference::FromText(a.bigNumValue() * scale * toUnit, unit);
        for (const BigNum& b : {near, others[i]}) {
            std::string what = a.GetRealString() + " vs " + b.GetRealString();
            // These sit in the test body, so the first mismatch ends the whole test, unlike those
            // in ExpectSame.
            ASSERT_EQ(a > b, reference::Greater(a, b)) << what;
            ASSERT_EQ(a < b, reference::Less(a, b)) << what;
            ASSERT_EQ(a >= b, reference::GreaterOrEqual(a, b)) << what;
            ASSERT_EQ(a <= b, reference::LessOrEqual(a, b)) << what;
        }
    }
}

TEST(BigNumTest, DisplayTextsMatchTheReference)
{
    std::mt19937 rng(17);
    for (const BigNum& n : SampleAmounts(rng, 100000)) {
        float m = n.bigNumValue();
        // The test is on the signed mantissa, so negatives take two decimals whatever their size.
        int decimals = m < 10 ? 2 : m < 100 ? 1 : 0;
        std::string unit(BigNum::uintString[n.unitIndex()]);
        std::string rounded = reference::Rounded(m, decimals) + unit;
        ASSERT_EQ(n.GetString(), rounded) << n.GetRealString();
        // Without a unit GetStringForShow cuts to a whole number (250.6 gives 250) where GetString
        // rounds, so the rounded text is expected of it only above unit 0.
        if (n.unitIndex() > 0) {
            ASSERT_EQ(n.GetStringForShow(), rounded) << n.GetRealString();
            ASSERT_EQ(n.GetNumText(), reference::NumText(n)) << n.GetRealString();
        }
    }
}

} // namespace
