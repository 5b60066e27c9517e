/*
 * Pins the rules for mixed-script UI text: which strings read right to left, how colour tags
 * become spans, how a string splits into runs, and how malformed bytes decode. Only the first test
 * needs a Text component; the others call RichText, TextScript and Utf8 directly. Segment takes
 * UTF-32, so its input passes through Utf8::Decode first, and run bounds index code points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScript.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

class TextModel : public qvtest::UiFixture {};

// The first letter does not decide: a Latin word in front still leaves the text right to left.
// Hebrew letters count as well, while Arabic-Indic digits are not enough.
TEST_F(TextModel, RightToLeftComesFromArabicScriptLetters) {
    struct Case {
        const char* text;
        bool rtl;
    };
    const Case cases[] = {
        {"Play", false},
        {"مرحبا", true},             // Arabic
        {"VIP ممبر", true},          // Urdu with a Latin word first
        {"خوش آمدید", true},         // Persian
        {"١٢٣", false},              // Arabic-Indic digits alone read left to right
        {"שלום", true},              // Hebrew
        {"Привет", false},
        {"", false},
    };
    Text* t = MakeBox("t", nullptr, {0, 0}, {300, 60})->AddComponent<Text>();
    for (const Case& c : cases) {
        t->SetText(c.text);
        EXPECT_EQ(t->isRightToLeft(), c.rtl) << c.text;
    }
    t->SetText("مرحبا");
    // With an Arabic text the left anchor mirrors to the right; an explicit direction overrides
    // what the letters say, and the anchor then stands as set.
    t->SetAlignment(TextAnchor::MiddleLeft);
    EXPECT_EQ(t->effectiveAlignment(), TextAnchor::MiddleRight);
    t->SetDirection(Text::Direction::LeftToRight);
    EXPECT_EQ(t->effectiveAlignment(), TextAnchor::MiddleLeft);
}

TEST_F(TextModel, RichTextColoursSpansAndLeavesBadTagsAlone) {
    const auto r = RichText::Parse("There are only <color=#FF0000>12</color> cards");
    EXPECT_EQ(r.plain, "There are only 12 cards");
    ASSERT_EQ(r.spans.size(), 1u);
    // Offsets index the plain text with the tags removed, and end is exclusive: 15 characters come
    // before "12".
    EXPECT_EQ(r.spans[0].begin, 15u);
    EXPECT_EQ(r.spans[0].end, 17u);
    EXPECT_EQ(r.spans[0].color, Color::Hex(0xFF0000));

    const auto nested = RichText::Parse("<color=blue>a<color=#00FF0080>b</color>c</color>");
    EXPECT_EQ(nested.plain, "abc");
    // The inner tag cuts the outer span in two, so the colours run blue, translucent green, blue
    // over one letter each. The last two hex digits are alpha, 0x80 being 128 of 255.
    ASSERT_EQ(nested.spans.size(), 3u);
    EXPECT_EQ(nested.spans[1].color, Color::Hex(0x00FF00, 128 / 255.f));
    EXPECT_EQ(nested.spans[2].begin, 2u);
    EXPECT_EQ(nested.spans[2].color, Color::Hex(0x0000FF));

    // A tag with an unreadable colour stays in the text together with its closing tag, while an
    // unclosed valid tag is still removed.
    EXPECT_EQ(RichText::Parse("<b>Bold</b> 1 < 2 <color=#XYZ>x</color> <color=red>open").plain,
              "Bold 1 < 2 <color=#XYZ>x</color> open");
    EXPECT_EQ(RichText::Parse("Ünïcödé <color=red>é</color>").spans[0].begin, 8u); // code points, not bytes
}

TEST_F(TextModel, SegmentsKeepNumbersAndLatinLeftToRightInsideArabic) {
    // "لديك 5 قلوب" : Arabic, a number, Arabic.
    const std::u32string s = Utf8::Decode("لديك 5 قلوب");
    // The second argument makes the paragraph right to left. Runs come in the order of the string.
    const auto runs = TextScript::Segment(s, true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].rtl);
    EXPECT_EQ(runs[0].script, Script::Arabic);
    EXPECT_FALSE(runs[1].rtl);
    EXPECT_EQ(s.substr(runs[1].begin, runs[1].end - runs[1].begin), U"5");
    EXPECT_TRUE(runs[2].rtl);
    // The spaces around the number read with the paragraph.
    EXPECT_EQ(runs[0].end, runs[1].begin);
    EXPECT_EQ(s[runs[0].end - 1], U' ');

    const auto mixed = TextScript::Segment(Utf8::Decode("Level 5 第五关 레벨"), false);
    // In a left-to-right paragraph the digit and the spaces open no run of their own.
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].script, Script::Latin);
    EXPECT_EQ(mixed[1].script, Script::Han);
    EXPECT_EQ(mixed[2].script, Script::Hangul);
    EXPECT_FALSE(mixed[1].rtl);
}

TEST_F(TextModel, NeutralsBetweenNumbersOfArabicTextReadRightToLeftUnlessTheyJoinTheNumber) {
    struct Case {
        const char* text;
        const char32_t* piece;
        bool rtl;
    };
    const Case cases[] = {
        {"1 هزار = 1000، 1 میلیون", U"، ", true}, // a list of numbers keeps the paragraph's order
        {"1 هزار = 1000، 1 میلیون", U"1000", false},
        {"نقدی 1/10 است", U"1/10", false}, // one separator between digits belongs to the number
        {"فرصة 1.5 أو 1,000", U"1.5", false},
        {"1. 1 ہزار", U". ", true},
    };
    for (const Case& c : cases) {
        const std::u32string s = Utf8::Decode(c.text);
        const auto runs = TextScript::Segment(s, true);
        // The run must match the piece exactly, so a wrong split fails here before the direction
        // is compared.
        const auto it = std::find_if(runs.begin(), runs.end(), [&](const ScriptRun& r) {
            return s.substr(r.begin, r.end - r.begin) == c.piece;
        });
        ASSERT_NE(it, runs.end()) << c.text;
        EXPECT_EQ(it->rtl, c.rtl) << c.text;
    }
}

TEST_F(TextModel, MalformedUtf8NeverReadsPastTheEnd) {
    const std::string bad = std::string("ok") + '\xC3' + "\xE2\x82" + '\xFF';
    const std::u32string d = Utf8::Decode(bad);
    // Each byte of a broken sequence gives its own element: two letters and four stray bytes make
    // six.
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0], U'o');
    EXPECT_EQ(d[2], Utf8::kReplacement);
    EXPECT_EQ(Utf8::DropLast("aé"), "a");
    EXPECT_EQ(Utf8::Prefix("日本語", 2), "日本");
}

} // namespace
