/*
 * Pins down the exact text that the Utility duration formatters return, including padding,
 * separators and trailing spaces. The formatting tests run tables of seconds and expected text
 * through one formatter, and the failing input is printed so a bad row can be found. Two further
 * tests feed awkward floats to the formatters. The last test covers map lookups that find nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "game/app/DictionaryExtension.h"
#include "game/app/Utility.h"

namespace {

constexpr float kMinute = 60.0f;
constexpr float kHour = 3600.0f;
constexpr float kDay = 86400.0f;

// Whole seconds are exact in a float up to 16777216, about 194 days, so no row in these tables
// loses a second to rounding.
struct Case {
    float seconds;
    const char* text;
};

TEST(UtilityTest, WatchStringCountsHoursPastADay)
{
    // Hours are never carried into days: 86400 + 3600 + 60 + 1 gives 25:01:01. Two digits is the
    // least width, not a limit, hence 100:00:00.
    const Case cases[] = {
        {59, "00:00:59"},
        {kHour + 2 * kMinute + 5, "01:02:05"},
        {kDay + kHour + kMinute + 1, "25:01:01"},
        {2 * kDay, "48:00:00"},
        {0, "00:00:00"},
        {100 * kHour, "100:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GetWatchString(c.seconds), c.text) << c.seconds;
}

TEST(UtilityTest, FullTimeStringShowsEveryNonZeroUnitAndAlwaysSeconds)
{
    // Zero units are skipped except seconds, so 300 gives "5m 0s ". The space after each unit, the
    // last included, is part of the text.
    const Case cases[] = {
        {kDay + 2 * kHour + 3 * kMinute + 4, "1d 2h 3m 4s "},
        {300, "5m 0s "},
        {0, "0s "},
        {3 * kHour + 5 * kMinute, "3h 5m 0s "},
        {5 * kHour + 12 * kMinute + 9, "5h 12m 9s "},
        {31 * kDay, "0s "},          // a whole month drops out of the days
        {32 * kDay, "1d 0s "},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GetFullTimeSting(c.seconds), c.text) << c.seconds;
}

TEST(UtilityTest, TimeStringShowsTheFirstTwoParts)
{
    // Zero units are passed over when picking the second part, but seconds fill in when nothing
    // else is left, so 3600 gives "1h 00s". Minutes and seconds are padded to two digits; days and
    // hours are not.
    const Case cases[] = {
        {2 * kHour + 2 * kMinute + 5, "2h 02m "},
        {125, "02m 05s"},
        {5, "05s"},
        {59, "59s"},
        {kDay + kHour, "1d 1h "},
        {kDay + kHour + kMinute, "1d 1h "}, // never three parts
        {kDay + 5, "1d 05s"},
        {kDay + 5 * kMinute, "1d 05m "},   // hours are 0, so minutes are the second part
        {kHour, "1h 00s"},
        {kHour + kMinute, "1h 01m "},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GetTimeSting(c.seconds), c.text) << c.seconds;
}

TEST(UtilityTest, ShortTimeStringLeavesOutDaysAndHours)
{
    // With the hours dropped, 3725 reads the same as 125, and a full hour reads like zero.
    const Case cases[] = {
        {125, "02:05"}, {5, "00:05"}, {kHour + 2 * kMinute + 5, "02:05"}, {kHour, "00:00"}, {1800, "30:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GetTimeShortSting(c.seconds), c.text) << c.seconds;
}

TEST(UtilityTest, OneTimeStringShowsTheLargestUnit)
{
    // Only the day form ends in a space.
    const Case cases[] = {
        {2 * kDay, "2d "}, {3 * kHour, "3h"}, {2 * kHour, "2h"}, {300, "05m"},
        {1800, "30m"},     {7, "07s"},        {0, "00s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GetOneTimeSting(c.seconds), c.text) << c.seconds;
}

TEST(UtilityTest, DurationsAreTakenToTheNearestMillisecond)
{
    // 0.9996 s is 999.6 ms, which rounds to 1000 and shows a full second; 0.9994 s rounds to 999
    // and still shows none.
    EXPECT_EQ(Utility::GetOneTimeSting(0.9996f), "01s");
    EXPECT_EQ(Utility::GetOneTimeSting(0.9994f), "00s");
    EXPECT_EQ(Utility::GetTimeShortSting(59.9996f), "01:00");
}

TEST(UtilityTest, NegativeOrMissingDurationsReadAsZero)
{
    // NAN compares false with everything, so a plain "less than zero" check would let it through.
    for (float bad : {-5.0f, -kDay, NAN}) {
        EXPECT_EQ(Utility::GetWatchString(bad), "00:00:00");
        EXPECT_EQ(Utility::GetFullTimeSting(bad), "0s ");
        EXPECT_EQ(Utility::GetTimeSting(bad), "00s");
        EXPECT_EQ(Utility::GetTimeShortSting(bad), "00:00");
        EXPECT_EQ(Utility::GetOneTimeSting(bad), "00s");
    }
    EXPECT_FALSE(Utility::GetWatchString(INFINITY).empty()); // clamps to the calendar's end
}

TEST(DictionaryExtensionTest, MissingKeyGivesTheEmptyValue)
{
    int seven = 7;
    std::map<std::string, int*> pointers{{"seven", &seven}};
    // Compares addresses: the stored pointer itself must come back.
    EXPECT_EQ(DictionaryExtension::TryGet(pointers, "seven"), &seven);
    EXPECT_EQ(DictionaryExtension::TryGet(pointers, std::string("eight")), nullptr);
    std::unordered_map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtension::TryGet(names, 1), "one");
    // The result alone can't tell a missing key from a stored empty value.
    EXPECT_EQ(DictionaryExtension::TryGet(names, 2), "");
}

} // namespace
