/*
 * Checks FloatText, which turns floats into short decimal text and back. Tables of fixed values
 * pin down writing, reading and rounding, and a loop over amounts in hundredths shows that going
 * from text to float to text loses nothing there. The last two tests compare fast paths with
 * RoundTripByText and reference::Rounded on floats from SampleFloats, exactly and without a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/app/BigNumReference.h"
#include "game/app/FloatText.h"

namespace {

struct WriteCase {
    float value;
    const char* text;
};

TEST(FloatTextTest, WritesGeneralFormWithSevenDigits)
{
    // Plain notation holds from 0.0001 up to seven digits before the point; 0.00001 and 1e7 switch
    // to an exponent. 1000.0625 is exact in a float, so its eighth digit is a true tie and the
    // even 1000.062 wins. Negative zero loses its sign.
    const WriteCase cases[] = {
        {1.5f, "1.5"},          {60.0f, "60"},           {0.001f, "0.001"},     {1.234568f, "1.234568"},
        {1.2345678f, "1.234568"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},        {2.5e-10f, "2.5E-10"},   {0.0001f, "0.0001"},   {0.00001f, "1E-05"},
        {-1.5f, "-1.5"},        {0.0f, "0"},             {-0.0f, "0"},          {3e38f, "3E+38"},
        {12345665.0f, "1.234566E+07"}, // an exact tie goes to the even digit
        {1000.0625f, "1000.062"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(FloatText::Write(c.value), c.text) << c.value;
}

TEST(FloatTextTest, ReadsNumbersAndRefusesTheRest)
{
    struct ReadCase {
        const char* text;
        float value;
    };
    const ReadCase good[] = {{"1.5", 1.5f},   {" 5", 5.0f},    {"5 ", 5.0f},        {"+2", 2.0f},
                             {"-0.25", -0.25f}, {".5", 0.5f},   {"3.", 3.0f},        {"1E+07", 1e7f},
                             {"2.5e-10", 2.5e-10f}, {"0", 0.0f}, {"1.401298E-45", 1e-45f}};
    for (const ReadCase& c : good) {
        std::optional<float> v = FloatText::Read(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Overflow counts as a refusal: 1e50 is well formed but beyond the float range, and must not
    // come back as infinity.
    const char* bad[] = {"", "  ", "abc", "1,5", "1.5.2", "inf", "nan", "-inf", "+-1", "--1", "1e", ".",
                         "0x10", "1 2", "1e50", "-1e50"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(FloatText::Read(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

struct RoundedCase {
    float value;
    int decimals;
    const char* text;
};

// Rounding happens twice, first to seven digits and then to the wanted places. The float nearest
// 12.345 lies slightly above it, near 12.3450003, so rounding once would give 12.35; the first
// step makes it 12.345, a tie, and the second gives 12.34.
TEST(FloatTextTest, RoundsAtSevenDigitsThenToEvenPlaces)
{
    const RoundedCase cases[] = {
        {1.005f, 2, "1"},    // 1.005 at seven digits is a tie: 1.00
        {123.5f, 0, "124"},  {124.5f, 0, "124"}, {12.345f, 2, "12.34"}, {12.345f, 1, "12.3"},
        {999.995f, 0, "1000"}, {9.999f, 2, "10"}, {99.96f, 1, "100"},  {1.23456f, 2, "1.23"},
        {0.125f, 2, "0.12"}, {0.135f, 2, "0.14"}, {0.05f, 1, "0"},     {0.15f, 1, "0.2"},   {0.004f, 2, "0"},
        {-0.004f, 2, "0"},   {-2.5f, 0, "-2"},    {-1.5f, 0, "-2"},    {-0.0009999871f, 2, "0"},
        {5.256f, 2, "5.26"}, {250.6f, 0, "251"},  {1500.0f, 0, "1500"}, {1234.567f, 2, "1234.57"},
        {12345678.0f, 2, "1.234568E+07"}, {-5000.5f, 0, "-5000"},
    };
    for (const RoundedCase& c : cases)
        EXPECT_EQ(FloatText::WriteRounded(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// The display texts are written straight from the digits; that is only right if every decimal
// they can stand for reads back as a float whose text is that decimal again.
TEST(FloatTextTest, EveryTwoDecimalAmountBelowAThousandSurvivesTheFloat)
{
    for (int hundredths = 0; hundredths <= 100000; ++hundredths) {
        std::string decimal = std::to_string(hundredths / 100);
        // Builds the spelling without trailing zeros, as Write does: 150 becomes 1.5, 105 becomes
        // 1.05 and 100 becomes 1.
        if (int f = hundredths % 100; f != 0) decimal += (f % 10 == 0) ? "." + std::to_string(f / 10)
                                                                       : (f < 10 ? ".0" : ".") + std::to_string(f);
        ASSERT_EQ(FloatText::Write(*FloatText::Read(decimal)), decimal);
    }
}

// Floats chosen to hit the slow and the fast paths and their borders: every bit pattern region,
// every decade the fast path covers, and the neighbours of seven-digit rounding ties.
std::vector<float> SampleFloats(std::size_t perKind)
{
    std::mt19937 rng(20240611);
    std::vector<float> out;
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<double> decades(-8.0, 9.0);
    std::uniform_int_distribution<int> tieDigits(1000000, 9999999);
    std::uniform_int_distribution<int> tieExponent(-12, 12);
    for (std::size_t i = 0; i < perKind; ++i) {
        // Random bits also form infinities and NaNs, which are left out; subnormals stay.
        float f = std::bit_cast<float>(bits(rng));
        if (std::isfinite(f)) out.push_back(f);
        out.push_back(static_cast<float>(std::pow(10.0, decades(rng))) * (i % 2 ? -1.0f : 1.0f));
        // Seven digits followed by a 5 lie halfway between two seven-digit decimals, such as
        // 12345675E-3. The float read from that may fall on either side of the tie, so both its
        // neighbours are added too.
        std::string tie = std::to_string(tieDigits(rng)) + "5E" + std::to_string(tieExponent(rng));
        float t = *FloatText::Read(tie);
        out.push_back(t);
        out.push_back(std::nextafter(t, 0.0f));
        out.push_back(std::nextafter(t, INFINITY));
    }
    // These two runs take neighbouring floats without a gap, the second across 1000, where the
    // point moves by one digit.
    for (float f = 1.0f; f < 1.0f + 2e-5f; f = std::nextafter(f, 2.0f)) out.push_back(f);
    for (float f = 999.9f; f < 1000.1f; f = std::nextafter(f, 2000.0f)) out.push_back(f);
    return out;
}

TEST(FloatTextTest, FastRoundTripMatchesPrintAndReadBitForBit)
{
    for (float f : SampleFloats(200000)) {
        float fast = FloatText::RoundTrip(f);
        float slow = FloatText::RoundTripByText(f);
        // The bits are compared because == would accept 0 for -0.
        ASSERT_EQ(std::bit_cast<uint32_t>(fast), std::bit_cast<uint32_t>(slow))
            << std::hexfloat << f << " fast " << fast << " text " << slow;
    }
}

TEST(FloatTextTest, FastRoundedTextsMatchTheReference)
{
    for (float f : SampleFloats(100000))
        for (int decimals = 0; decimals <= 2; ++decimals)
            ASSERT_EQ(FloatText::WriteRounded(f, decimals), reference::Rounded(f, decimals))
                << std::hexfloat << f << " to " << decimals;
}

} // namespace
