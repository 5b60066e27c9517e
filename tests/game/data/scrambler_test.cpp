/*
 * Pins down the scrambling, an XOR with a repeating key stream, and the key setting that DataUtil
 * keeps for it. Bytes works on raw bytes and Text on UTF-16 units, and running either one twice
 * gives back its input. The known vectors fix the exact output, the round trips cover many lengths
 * and scripts, and the last tests check which keys the setting takes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/app/DataUtil.h"
#include "game/app/Scrambler.h"
#include "game/app/Utf16.h"
#include "support/LogCapture.h"

namespace {

// Dereferences the optional unchecked, so it may only be given a valid key.
Scrambler Key(std::string_view key) { return *Scrambler::WithKey(key); }

// The seed fixes the sequence, so a failing length fails with the same bytes on each run.
std::string RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(rng() & 0xFF);
    return out;
}

TEST(ScramblerTest, KeyStreamIsTheFirstEightLettersEachFollowedByZero)
{
    Scrambler s = Key("abcdefghijklmnop");
    // Zero XOR a key byte is that key byte, so scrambling zeros shows the stream itself. Twenty
    // bytes run past its period of 16, and the last four show it starting again at a.
    std::string zeros(20, '\0');
    EXPECT_EQ(s.Bytes(zeros), std::string("a\0b\0c\0d\0e\0f\0g\0h\0a\0b\0", 20));
    // The last eight letters take no part.
    EXPECT_EQ(Key("abcdefghzzzzzzzz").Bytes(zeros), s.Bytes(zeros));
}

TEST(ScramblerTest, KnownVectorsOfBothForms)
{
    // In the byte form H (0x48) meets a (0x61) and gives 0x29, e passes, and l (0x6C) meets b
    // (0x62) and gives 0x0E. In the text form e meets b instead and gives 0x07.
    Scrambler s = Key("abcdefghijklmnop");
    // Byte form: even offsets meet letters, odd offsets pass.
    EXPECT_EQ(s.Bytes(std::string_view("Hello")), std::string("\x29" "e" "\x0e" "l" "\x0c"));
    // Text form: every UTF-16 unit's low byte meets a letter.
    EXPECT_EQ(s.Text(std::string_view("Hello")), std::string("\x29\x07\x0f\x08\x0a"));
    // Only the low byte changes: 0x0100 XOR 0x61 is 0x0161, and i (0x69) XOR b is 0x0B.
    EXPECT_EQ(s.Text(std::u16string_view(u"\u0100i")), std::u16string(u"\u0161\u000b"));
}

TEST(ScramblerTest, BothFormsUndoThemselves)
{
    Scrambler s = Key("qwertyuiopasdfgh");
    // The lengths sit at and around the 16-byte period, besides the empty input and a long one.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        std::string plain = RandomBytes(n, static_cast<unsigned>(n));
        std::string once = s.Bytes(std::string_view(plain));
        EXPECT_EQ(s.Bytes(std::string_view(once)), plain) << n;
        for (std::size_t i = 1; i < n; i += 2) ASSERT_EQ(once[i], plain[i]) << "odd byte " << i << " changed";
    }
    // The emoji is the surrogate pair D83D DE00. High bytes stay as they are, so scrambling leaves
    // it a proper pair. The last text has a zero inside and needs its length given.
    for (std::string text : {std::string("{666,\t12,7,40}\n"), std::string("Ünïcödé 日本語 \xF0\x9F\x98\x80 end"),
                             std::string("a\0b", 3)}) {
        std::string once = s.Text(std::string_view(text));
        bool valid = false;
        Utf16::FromUtf8(once, &valid);
        EXPECT_TRUE(valid) << "a scrambled text is a text again";
        EXPECT_EQ(s.Text(std::string_view(once)), text);
    }
}

TEST(ScramblerTest, KeysAreSixteenLowerCaseLetters)
{
    struct Case {
        std::string_view key;
        bool valid;
    } cases[] = {{"abcdefghijklmnop", true}, {"abcdefghijklmno", false}, {"abcdefghijklmnopq", false},
                 {"Abcdefghijklmnop", false}, {"abcdefgh1jklmnop", false}, {"", false}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Scrambler::WithKey(c.key, &error).has_value(), c.valid) << c.key;
        // An error text is there exactly when the key is refused.
        EXPECT_EQ(error.empty(), c.valid) << c.key;
    }
}

class ScrambleKeySettingTest : public ::testing::Test {
protected:
    // The key is static state, so a changed one has to be undone before the next test.
    void TearDown() override { DataUtil::Reset(); }
};

TEST_F(ScrambleKeySettingTest, DefaultsToTheBuildKeyAndCanBeChanged)
{
    DataUtil::Reset();
    EXPECT_EQ(DataUtil::ScrambleKey(), DataUtil::DefaultScrambleKey());
    EXPECT_TRUE(Scrambler::IsValidKey(DataUtil::DefaultScrambleKey()));
    std::vector<std::uint8_t> zeros(2, 0);
    EXPECT_EQ(DataUtil::GetEncryptString(zeros), std::string({DataUtil::DefaultScrambleKey()[0], '\0'}));

    ASSERT_TRUE(DataUtil::SetScrambleKey("zyxwvutsrqponmlk"));
    EXPECT_EQ(DataUtil::GetEncryptString(zeros), std::string("z\0", 2));
    // Text goes through the UTF-16 form, so both units change: 0x01 XOR z is { and 0x01 XOR y is
    // x. The byte form would have left the second as it was.
    EXPECT_EQ(DataUtil::GetEncryptString(std::string_view("\x01\x01")), "{x");

    DataUtil::Reset();
    EXPECT_EQ(DataUtil::ScrambleKey(), DataUtil::DefaultScrambleKey());
}

TEST_F(ScrambleKeySettingTest, RefusesABadKeyAndKeepsTheOldOne)
{
    qvtest::LogCapture log{engine::LogLevel::Warning};
    ASSERT_TRUE(DataUtil::SetScrambleKey("zyxwvutsrqponmlk"));
    EXPECT_FALSE(DataUtil::SetScrambleKey("ZYXWVUTSRQPONMLK"));
    EXPECT_EQ(DataUtil::ScrambleKey(), "zyxwvutsrqponmlk");
    EXPECT_EQ(log.CountWith({"scramble key", "ZYXWVUTSRQPONMLK"}), 1) << log.All();
}

} // namespace
