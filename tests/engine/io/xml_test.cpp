/*
 * Checks the XML reader on good and bad input: parsing from text and bytes, XPath selection and
 * typed reads with fallbacks. Parse returns a result that is true on success and otherwise carries
 * an error text, so it is tested before its value is used. A failed lookup gives an empty node or
 * an empty list.
 */
#include <gtest/gtest.h>

#include "engine/io/Xml.h"
#include "support/LogCapture.h"

using engine::Xml;

namespace {

// The second level has neither a time nor a name, which leaves something for the fallbacks to
// answer.
const char* kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<levels version="3">
  <level id="1" time="60.5"><card rank="A" suit="h"/><card rank="7" suit="s"/><name>First</name></level>
  <level id="2"><card rank="K" suit="d"/></level>
  <!-- a comment -->
</levels>)";

TEST(Xml, SelectsNodesAndReadsWithDefaults) {
    auto doc = Xml::Parse(std::string_view(kLevels));
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_EQ(doc.value().Element().Name(), "levels");
    EXPECT_EQ(doc.value().Element().AttrInt("version"), 3);

    auto levels = doc.value().Select("/levels/level");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_FLOAT_EQ(levels[0].AttrFloat("time"), 60.5f);
    EXPECT_FLOAT_EQ(levels[1].AttrFloat("time", 30), 30);
    EXPECT_EQ(levels[0].Child("name").Text(), "First");
    EXPECT_EQ(levels[0].Children("card").size(), 2u);
    // Without a name, Children counts elements of any kind: two cards and one name.
    EXPECT_EQ(levels[0].Children().size(), 3u);
    EXPECT_EQ(levels[1].Select("card")[0].Attr("rank"), "K");

    // XPath positions start at 1, so card[2] is the second card, the 7 of suit s.
    EXPECT_EQ(doc.value().SelectOne("//level[@id='1']/card[2]").Attr("suit"), "s");
    EXPECT_EQ(doc.value().Select("//card").size(), 3u);
    EXPECT_EQ(levels[0].AttrInt("missing", -1), -1);
    EXPECT_EQ(levels[0].Attr("missing", "dflt"), "dflt");
    EXPECT_FALSE(levels[0].HasAttr("missing"));
}

TEST(Xml, AnEmptyNodeAnswersWithDefaults) {
    auto doc = Xml::Parse(std::string_view(kLevels));
    ASSERT_TRUE(doc);
    engine::XmlNode none = doc.value().SelectOne("/nothing/here");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Attr("x", "d"), "d");
    EXPECT_EQ(none.AttrInt("x", 4), 4);
    EXPECT_EQ(none.Text("t"), "t");
    EXPECT_FALSE(none.Child("y"));
    EXPECT_TRUE(none.Select("a").empty());
    EXPECT_TRUE(none.Children().empty());
}

TEST(Xml, MalformedTextGivesTheParsersReason) {
    // In turn: a wrong closing tag, no text at all, an unclosed attribute value and an unclosed
    // element.
    for (std::string_view bad : {"<a><b></a>", "", "<a x='1/>", "<a>"}) {
        auto doc = Xml::Parse(bad);
        ASSERT_FALSE(doc) << bad;
        EXPECT_NE(doc.error().find("at byte"), std::string::npos) << doc.error();
    }
}

TEST(Xml, AMalformedPathIsLoggedAndSelectsNothing) {
    auto doc = Xml::Parse(std::string_view("<a/>"));
    ASSERT_TRUE(doc);
    qvtest::LogCapture log{engine::LogLevel::Error};
    // The bracket is left open, so the path itself is invalid although the document is fine.
    EXPECT_TRUE(doc.value().Select("//a[").empty());
    EXPECT_TRUE(log.Contains("//a["));
}

TEST(Xml, ParsesFromBytes) {
    const std::string text = "<r><v>1</v></r>";
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The explicit span chooses the overload for bytes over the one for text.
    auto doc = Xml::Parse(std::span<const uint8_t>(bytes));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc.value().SelectOne("/r/v").Text(), "1");
}

} // namespace
