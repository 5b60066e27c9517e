// Advert replies before anything loads: how each list splits, which packages may name a file,
// which replies may replace a cached list, and where tap counts are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/net/HttpResponse.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"
#include "support/GameFixture.h"

namespace {

using engine::HttpResponse;

// Pulls one field out of every entry in order, so a single EXPECT_EQ against a vector checks the
// count, the order and the text together. Links does the same for the other half of each pair.
std::vector<std::string> Images(const std::vector<AdEntry>& entries) {
    std::vector<std::string> v;
    for (const AdEntry& e : entries) v.push_back(e.imageUrl);
    return v;
}
std::vector<std::string> Links(const std::vector<AdEntry>& entries) {
    std::vector<std::string> v;
    for (const AdEntry& e : entries) v.push_back(e.link);
    return v;
}

TEST(AdReply, EachListSplitsInItsOwnLayout) {
    struct Case {
        AdList list;
        std::string reply;
        std::vector<std::string> images;
        std::vector<std::string> links;
    };
    // More-games replies put the image first, side and big ones put the link first. The side row
    // keeps the blanks in " m?id=a " and the final line break, because nothing there is trimmed.
    // The big row has three items, so the third has no partner and is dropped. In the icon row the
    // "junk" item belongs to neither scheme and does not shift the pairing: the first image still
    // meets the first market link.
    const Case cases[] = {
        // Only the more-games reply is trimmed as a whole; a trailing odd item is dropped.
        {AdList::MoreGames, "  \nhttp://i/a.jpg*m?id=a*http://i/b.jpg*m?id=b*http://i/c.jpg\n ",
         {"http://i/a.jpg", "http://i/b.jpg"}, {"m?id=a", "m?id=b"}},
        {AdList::Side, " m?id=a *http://i/a.png*m?id=b*http://i/b.png\n", {"http://i/a.png", "http://i/b.png\n"},
         {" m?id=a ", "m?id=b"}},
        {AdList::Big, "m?id=a*http://i/a.png*m?id=b", {"http://i/a.png"}, {"m?id=a"}},
        // Icons are sorted by scheme; an image past the last link has no page and is dropped.
        {AdList::Icon, "http://i/1.png*junk*market://d?id=a*http://i/2.png*http://i/3.png*market://d?id=b",
         {"http://i/1.png", "http://i/2.png"}, {"market://d?id=a", "market://d?id=b"}},
        {AdList::MoreGames, "", {}, {}},
        {AdList::Big, "no stars at all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const std::vector<AdEntry> entries = AdListLoad::Split(c.list, c.reply);
        EXPECT_EQ(Images(entries), c.images);
        EXPECT_EQ(Links(entries), c.links);
    }
}

TEST(AdReply, OnlyASafeFileNamePartCountsAsAPackage) {
    // The longest package that is accepted. Together with the row of 101 characters it pins the
    // limit from both sides.
    const std::string longest(100, 'a');
    struct Case {
        std::string link;
        std::optional<std::string> package;
    };
    // The package is the piece after the first '=' and before any second one, so "id=pkg=tail"
    // gives "pkg". An empty piece or a link with no '=' gives no value at all, not an empty
    // string, so a caller has to test the optional before building a file name.
    const Case cases[] = {
        {"market://details?id=com.maker.game_2", "com.maker.game_2"},
        // Up to the next '=': "1&id", which no file name may hold.
        {"https://store.test/app?x=1&id=pkg", std::nullopt},
        {"https://store.test/app?id=pkg=tail", "pkg"},
        {"market://details?id=" + longest, longest},
        {"market://details?id=" + std::string(101, 'a'), std::nullopt},
        {"market://details?id=" + std::string(300, 'a'), std::nullopt},
        {"market://details?id=../../x", std::nullopt},
        {"market://details?id=a/b", std::nullopt},
        {"market://details?id=", std::nullopt},
        {"market://details?id=a b", std::nullopt},
        {"market://details?id=pkg\n", std::nullopt},
        {"gold_count", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(AdListLoad::Package(c.link), c.package);
    }
}

// The same package "p" gives four different paths, so a game advertised in several lists keeps a
// separate picture for each of them.
TEST(AdReply, CopiesAreNamedPerListInsideTheCacheFolder) {
    EXPECT_EQ(AdListLoad::CopyName(AdList::MoreGames, "p"), "ad_cache/p.jpg");
    EXPECT_EQ(AdListLoad::CopyName(AdList::Side, "p"), "ad_cache/pPause.png");
    EXPECT_EQ(AdListLoad::CopyName(AdList::Big, "p"), "ad_cache/p_h.png");
    EXPECT_EQ(AdListLoad::CopyName(AdList::Icon, "p"), "ad_cache/ADIcon----p.png");
}

TEST(AdReply, OnlyAWholeTextAnswerMayReplaceAKeptList) {
    std::string binary = "a*b";
    // Appended as a char because a string literal with an embedded NUL would be cut there when
    // converted to std::string. The body is four bytes long, with the NUL last.
    binary += '\0';
    struct Case {
        const char* what;
        HttpResponse response;
        bool usable;
    };
    // Status 200 is required, but an empty body is fine, so a server can clear a list that way,
    // while a 204 cannot. The literal "\x01" "bc" is split because a hex escape takes in every hex
    // digit after it, and b and c are hex digits. "a\xC3" ends on a lead byte with no continuation
    // byte, which is what makes it broken UTF-8. The last row is one byte past the cap.
    const Case cases[] = {
        {"a list", HttpResponse::Success(200, "http://i/a.jpg*m?id=a"), true},
        {"an empty list", HttpResponse::Success(200, ""), true},
        {"UTF-8 text", HttpResponse::Success(200, "m?id=a*http://i/\xC3\xA9.png"), true},
        {"another 2xx", HttpResponse::Success(204, ""), false},
        {"status 500 with a list body", HttpResponse::StatusError(500, "http://i/a.jpg*m?id=a"), false},
        {"a failed request", HttpResponse::Failure(engine::HttpError::Offline), false},
        {"a NUL byte", HttpResponse::Success(200, binary), false},
        {"control bytes", HttpResponse::Success(200, "\x89PNG\r\n\x1a\n"), false},
        {"a control byte amid text", HttpResponse::Success(200, "market://details?id=a\x01" "bc*http://i/a.png"), false},
        {"a DEL amid text", HttpResponse::Success(200, "market://details?id=abc\x7f*http://i/a.png"), false},
        {"tabs and line breaks", HttpResponse::Success(200, "market://details?id=a\t*\r\nhttp://i/a.png"), true},
        {"broken UTF-8", HttpResponse::Success(200, "a\xC3"), false},
        {"over the cap", HttpResponse::Success(200, std::string(AdListLoad::kMaxReplyBytes + 1, 'a')), false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdListLoad::IsUsableReply(c.response), c.usable) << c.what;
}

// Tap counts are kept in Prefs, so these checks need the game fixture, unlike the plain tests
// above. Add accumulates, so the expected totals hold only if Prefs starts without counts for
// these links.
class AdTapCountsTest : public qvtest::GameFixture {};

TEST_F(AdTapCountsTest, NoLinkCanNameAGameKeyAndListsKeepApartCounts) {
    auto& prefs = engine::Prefs::Get();
    prefs.SetInt("gold_count", 7);
    const std::string longA = "https://store.test/?id=" + std::string(200, 'a');
    // Differs from longA in its last character alone, so a key made by cutting the link short
    // would give both the same count.
    const std::string longB = longA + "b";
    // Each link gets three taps under the default kind and one under Icon. The different amounts
    // show up any mixing of the two kinds.
    for (const std::string& link : {std::string("gold_count"), std::string(""), longA, longB}) {
        AdTapCounts::Add(link, 3);
        AdTapCounts::Add(link, 1, AdTapCounts::Kind::Icon);
    }
    // The link has the same text as a real preference. Were links used as keys directly, the taps
    // would have been added to this 7.
    EXPECT_EQ(prefs.GetInt("gold_count"), 7);
    EXPECT_EQ(AdTapCounts::Get("gold_count"), 3);
    EXPECT_EQ(AdTapCounts::Get("gold_count", AdTapCounts::Kind::Icon), 1);
    // Long links are hashed to a short key, still one per link.
    EXPECT_LE(AdTapCounts::Key(longA).size(), AdTapCounts::kPrefix.size() + 20);
    EXPECT_NE(AdTapCounts::Key(longA), AdTapCounts::Key(longB));
    // Both long links received three taps, so a shared key would read 6 here.
    EXPECT_EQ(AdTapCounts::Get(longB), 3);
}

} // namespace
