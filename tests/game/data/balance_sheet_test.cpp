/*
 * Checks how amounts are written as short texts with a unit, and that those texts read back to
 * nearly the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/app/BalanceSheet.h"
#include "game/app/BigNum.h"

namespace {

TEST(BalanceSheetTest, AmountTextsKeepSixDigitsInTheUnitOfTheValue)
{
    // Rounding comes before the choice of unit: 999.9996 rounds to 1000.00 at six digits and
    // becomes 1K, while 999.9994 stays 999.999.
    struct Case {
        double value;
        std::string_view text;
    } cases[] = {{478.123456, "478.123"}, {10, "10"}, {1000, "1K"}, {999.9996, "1K"}, {999.9994, "999.999"},
                 {1234567, "1.23457M"}, {12.5e6, "12.5M"}, {3.760553e111, "3.76055bg"}, {0.5, "0.5"},
                 {1.5, "1.5"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(BalanceSheet::AmountText(c.value), c.text) << c.value;
    EXPECT_EQ(BalanceSheet::WholeAmountText(4.4), "4");
    EXPECT_EQ(BalanceSheet::WholeAmountText(999.6), "1K");
    EXPECT_EQ(BalanceSheet::WholeAmountText(1234.5), "1.2345K");
}

TEST(BalanceSheetTest, AmountTextsReadBackAsTheirValue)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> exponent(0.0, 160.0);
    for (int i = 0; i < 2000; ++i) {
        double value = std::pow(10.0, exponent(rng));
        std::string text = BalanceSheet::AmountText(value);
        // Six digits leave an error of at most half the last one, which weighs most near 1.00000:
        // 0.000005.
        ASSERT_NEAR(BalanceSheet::AmountValue(text) / value, 1.0, 5e-6) << text;
        std::optional<BigNum> amount = BigNum::TryParse(text);
        ASSERT_TRUE(amount) << text;
        ASSERT_GE(amount->bigNumValue(), 1.0f) << text;
        ASSERT_LT(amount->bigNumValue(), 1000.0f) << text;
    }
    EXPECT_EQ(BalanceSheet::AmountValue("1.5k"), 0.0);
    EXPECT_EQ(BalanceSheet::AmountValue("1.5K"), 1500.0);
}

} // namespace
