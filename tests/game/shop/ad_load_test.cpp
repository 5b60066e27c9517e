// The advert loads item by item: which entries each list takes, skips, counts and pauses on,
// what its flags say when it ends, the more-games count and the big advert's order, rotation
// and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "engine/platform/UrlFilter.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/BigAd.h"

namespace {

using engine::GameObject;

class AdLoadTest : public qvtest::AdFixture {
protected:
    // "image*link" pairs for the more-games list (image first).
    static std::string MorePairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
        std::string reply;
        for (const auto& [image, link] : pairs) reply += (reply.empty() ? "" : "*") + image + "*" + link;
        return reply;
    }
    // "link*image" pairs for the side and big adverts (link first).
    static std::string LinkPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
        std::string reply;
        // Both helpers take pairs as image, then link; only the order written into the reply
        // differs.
        for (const auto& [image, link] : pairs) reply += (reply.empty() ? "" : "*") + link + "*" + image;
        return reply;
    }
};

TEST_F(AdLoadTest, OpenLevelsDecideWhichListsAManagerLoads) {
    struct Case {
        int open;
        bool more, big, side;
    };
    // Each list opens at its own threshold, 4, 8 and 11 levels, and stays on above it. At 3 levels
    // nothing is requested, and the manager does not ask for the icon list at any of these counts.
    for (const Case c : {Case{3, false, false, false}, Case{4, true, false, false}, Case{8, true, true, false},
                         Case{11, true, true, true}}) {
        SCOPED_TRACE(c.open);
        FreshProcess();
        // Requests from the previous round would otherwise be added to this round's counts.
        fake->ClearRequests();
        StartManager(c.open);
        Frames(2);
        EXPECT_EQ(fake->CountRequests(kMorePath), c.more ? 1 : 0);
        EXPECT_EQ(fake->CountRequests(kBigPath), c.big ? 1 : 0);
        EXPECT_EQ(fake->CountRequests(kSidePath), c.side ? 1 : 0);
        EXPECT_EQ(fake->CountRequests(kIconPath), 0);
    }
}

TEST_F(AdLoadTest, MoreGamesTakeTheFirstEightPairsSortByBigImageAndCountUntappedSlots) {
    // Eight pairs are looked at, and the game's own entry uses one of them, so seven load: two
    // whose image name ends in "b" go to the big list and five to the small one. s9 is the ninth.
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"http://img.test/own.jpg", Link("tandrel")}, {Picture("s1.jpg"), Link("s1")},
        {Picture("oneb.jpg"), Link("b1")},            {Picture("s2.jpg"), Link("s2")},
        {Picture("s3.jpg"), Link("s3")},              {Picture("s4.jpg"), Link("s4")},
        {Picture("twob.jpg"), Link("b2")},            {Picture("s5.jpg"), Link("s5")},
        {Picture("s9.jpg"), Link("s9")}};
    Serve(kMorePath, MorePairs(pairs));
    int raised = 0;
    const auto watch = AdManager::actionMoreGamesChanged.Subscribe([&] { ++raised; });
    StartManager(4);
    Settle();

    EXPECT_EQ(fake->CountRequests("http://img.test/own.jpg"), 0) << "this game's own entry is passed over";
    EXPECT_EQ(fake->CountRequests("http://img.test/s9.jpg"), 0) << "a ninth pair is never looked at";
    EXPECT_EQ(AdManager::listMarketUrlBigMore, (std::vector<std::string>{Link("b1"), Link("b2")}));
    EXPECT_EQ(AdManager::listMarketUrlSmallMore,
              (std::vector<std::string>{Link("s1"), Link("s2"), Link("s3"), Link("s4"), Link("s5")}));
    ASSERT_TRUE(AdManager::isMoreGamesLoaded);
    EXPECT_EQ(AdManager::moreGameCount, 5);
    EXPECT_EQ(raised, 1);
    // Slot 0 is the first big tile and the slots from 1 are the small ones, so slot 4 is s4. The
    // second big tile b2 has no slot, and an index outside the range gives an empty string.
    EXPECT_EQ(AdManager::GetMoreMarketUrl(0), Link("b1"));
    EXPECT_EQ(AdManager::GetMoreMarketUrl(4), Link("s4"));
    EXPECT_EQ(AdManager::GetMoreMarketUrl(5), Link("s5"));
    EXPECT_EQ(AdManager::GetMoreMarketUrl(6), "");
    EXPECT_EQ(AdManager::GetMoreMarketSprite(-1), "");

    // Five slots count at first, one big and four small. Tapping slot 0 leaves 4.
    AdManager::SetMoreTaped(0);
    EXPECT_TRUE(AdManager::IsMoreTaped(0));
    EXPECT_EQ(AdManager::moreGameCount, 4);
    // The big advert's clicks share the key: at 2 the tile is neither marked tapped nor untapped.
    AdTapCounts::Set(Link("s2"), 2);
    // Setting a count directly does not refresh moreGameCount, so it is worked out again here.
    // Slot 2 is s2, whose count of 2 takes it out of the untapped ones and leaves 3.
    AdManager::UpdateMoreCount();
    EXPECT_FALSE(AdManager::IsMoreTaped(2));
    EXPECT_EQ(AdManager::moreGameCount, 3);
    // The fifth small tile has no slot that counts.
    AdManager::SetMoreTaped(5);
    EXPECT_EQ(AdManager::moreGameCount, 3);
}

TEST_F(AdLoadTest, MoreGamesNeedOneBigAndFourSmallTilesToShow) {
    Serve(kMorePath, MorePairs({{Picture("bigb.jpg"), Link("b")},
                                {Picture("a.jpg"), Link("a")},
                                {Picture("c.jpg"), Link("c")},
                                {Picture("d.jpg"), Link("d")}}));
    StartManager(4);
    Settle();
    // One big and three small tiles did load, which is one small tile short, so the flag stays
    // false and no untapped tiles are counted.
    EXPECT_EQ(AdManager::listSpriteSmallMore.size(), 3u);
    EXPECT_FALSE(AdManager::isMoreGamesLoaded);
    EXPECT_EQ(AdManager::moreGameCount, 0);
}

TEST_F(AdLoadTest, SideAdvertPausesOnItsOwnGameAndKeepsTrimmedLinks) {
    // The second link carries a leading space and a trailing newline, which must be gone from
    // leftAdUrl below.
    Serve(kSidePath, LinkPairs({{"http://img.test/own.png", Link("tandrel")}, {Picture("a.png"), " " + Link("a") + "\n"}}));
    AdManager* ads = StartManager(11);
    // The own entry stands first and costs its pause even though it is not loaded: at 0.8 seconds
    // the next picture has not been asked for, and by 1.8 seconds it has.
    Settle(0.8f);
    EXPECT_EQ(fake->CountRequests("http://img.test/a.png"), 0) << "the own entry is skipped only after its pause";
    Settle(1.0f);
    EXPECT_EQ(fake->CountRequests("http://img.test/a.png"), 1);
    Settle();
    EXPECT_EQ(fake->CountRequests("http://img.test/own.png"), 0);
    EXPECT_TRUE(ads->isLeftLoaded);
    EXPECT_EQ(ads->leftAdUrl, std::vector<std::string>{Link("a")});
    EXPECT_EQ(ads->leftAdSprite, std::vector<std::string>{AdListLoad::SpriteName(AdList::Side, "a")});
}

TEST_F(AdLoadTest, BigAdvertCountsFivePlacesAndNeedsThreeLoaded) {
    // (image name, package); "missing" images are not on the web.
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::string> loaded;
    };
    // In the first case 150.png costs no place, the own game takes the first of five, and a to d
    // take the rest, so e is never reached. In the second, failed downloads use up all five places
    // before the good entries. In the third, two adverts are kept in the list but the flag stays
    // false.
    const std::vector<Case> cases = {
        {"marked numbers pass over, the own game uses a place",
         {{"150.png", "x150"}, {"missing-own.png", "tandrel"}, {"a.png", "a"}, {"b.png", "b"}, {"c.png", "c"},
          {"d.png", "d"}, {"e.png", "e"}},
         {Link("a"), Link("b"), Link("c"), Link("d")}},
        {"five failures end it",
         {{"missing-1.png", "m1"}, {"missing-2.png", "m2"}, {"missing-3.png", "m3"}, {"missing-4.png", "m4"},
          {"missing-5.png", "m5"}, {"a.png", "a"}, {"b.png", "b"}, {"c.png", "c"}},
         {}},
        {"two are not enough", {{"a.png", "a"}, {"missing-x.png", "m"}, {"b.png", "b"}}, {Link("a"), Link("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProcess();
        fake->ClearScripts();
        fake->ClearRequests();
        Pairs pairs;
        // Names starting with "missing" get a URL but no scripted answer, so their download fails
        // if it is tried.
        for (const auto& [name, package] : c.pairs)
            pairs.emplace_back(name.starts_with("missing") ? "http://img.test/" + name : Picture(name), Link(package));
        Serve(kBigPath, LinkPairs(pairs));
        StartManager(8);
        Settle();
        const BigAd& big = BigAd::Instance();
        EXPECT_EQ(big.listMarketUrl, c.loaded);
        EXPECT_EQ(big.hasBigAdLoaded, c.loaded.size() >= 3);
        for (const char* never : {"150.png", "e.png", "missing-own.png"})
            EXPECT_EQ(fake->CountRequests(std::string("http://img.test/") + never), 0) << never;
    }
}

TEST_F(AdLoadTest, BigAdvertOrdersByClicksAsItsDoubleLoopLeavesThem) {
    struct Case {
        std::vector<int> clicks;
        std::string order;
    };
    // Fewest clicks come first, so counts 2, 0, 1 give BCA. Equal counts do not keep their order:
    // with 0, 0, 1, 0 the result is BADC, B ahead of A. A stable sort would give ABDC and fail
    // here.
    for (const Case& c : {Case{{2, 0, 1}, "BCA"}, Case{{1, 1, 0}, "CBA"}, Case{{0, 0, 1, 0}, "BADC"}}) {
        FreshProcess();
        BigAd& big = BigAd::Instance();
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            // The two lists run in parallel, one index per advert, and the click count is stored
            // by link. A sort that moved one list alone would open the wrong game.
            big.spriteBigAd.push_back(name);
            big.listMarketUrl.push_back(Link(name));
            AdTapCounts::Set(Link(name), c.clicks[i]);
        }
        big.SortByClickCOunt();
        std::string order;
        for (std::size_t i = 0; i < big.spriteBigAd.size(); ++i) {
            order += big.spriteBigAd[i];
            EXPECT_EQ(big.listMarketUrl[i], Link(big.spriteBigAd[i])) << "images and links move together";
        }
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(AdLoadTest, BigAdvertShowsEachInTurnAndCountsTheClickOfTheOneOnScreen) {
    BigAd& big = BigAd::Instance();
    // With no list loaded the sprite name is empty, and a tap must cope with having no current
    // advert.
    EXPECT_EQ(big.GetAdSprite(), "");
    big.OpenMarket();
    EXPECT_TRUE(opened.empty()) << "nothing on screen, nothing to open";

    Serve(kBigPath, LinkPairs({{Picture("a.png"), Link("a")}, {Picture("b.png"), Link("b")}, {Picture("c.png"), Link("c")}}));
    StartManager(8);
    Settle();
    ASSERT_TRUE(big.hasBigAdLoaded);
    big.OpenMarket();
    EXPECT_TRUE(opened.empty()) << "loaded, but not yet shown";
    // The fourth call wraps round to a, so a ends with two clicks and b with one. Clicks made
    // during the rotation do not change its order.
    for (const char* name : {"a", "b", "c", "a"}) {
        EXPECT_EQ(big.GetAdSprite(), AdListLoad::SpriteName(AdList::Big, name));
        big.OpenMarket();
        // The opened address is compared with the filter's output, not with the raw link, since
        // the filter may rewrite what it lets through.
        EXPECT_EQ(opened.back(), *engine::UrlFilter::Filter(Link(name)));
    }
    EXPECT_EQ(AdTapCounts::Get(Link("a")), 2);
    EXPECT_EQ(AdTapCounts::Get(Link("b")), 1);

    // A new load drops what was on screen: a late tap opens nothing.
    opened.clear();
    // The second manager starts a new load on the same BigAd object. Two frames are enough for
    // that to clear the current advert.
    StartManager(8);
    Frames(2);
    big.OpenMarket();
    EXPECT_TRUE(opened.empty());
}

// Loads the icon list the way an icon widget does.
class IconLoader : public engine::Component {
public:
    // imageUrls and links hold the reply as parsed and may differ in length; sprites and
    // loadedLinks hold the entries that really loaded.
    std::vector<std::string> imageUrls, links, sprites, loadedLinks;
    bool done = false;

protected:
    void Start() override { StartCoroutine(Run()); }

private:
    engine::Coroutine Run() {
        co_await AdListLoad::FetchIconReply(imageUrls, links);
        co_await AdListLoad::LoadIconItems(imageUrls, links, sprites, loadedLinks);
        // Set after both awaits, so a true value means the reply was parsed and the items were
        // worked through.
        done = true;
    }
};

TEST_F(AdLoadTest, IconsPairInOrderSkipTheirMarkedNumbersAndStopAtEightCounted) {
    // Both first entries have number names, yet they are treated differently: 155 is passed over
    // without being counted, while 150 loads and takes the first of the eight places.
    std::string reply = "http://img.test/155.png*" + Link("own") + "*" + Picture("150.png") + "*" + Link("k150");
    // The icons keep this game's own entry like any other.
    const auto package = [](int i) { return i == 3 ? std::string("tandrel") : "i" + std::to_string(i); };
    for (int i = 0; i < 9; ++i) reply += "*" + Picture("i" + std::to_string(i) + ".png") + "*" + Link(package(i));
    // An image without a link at the end of the reply: it makes 12 images against 11 links, and
    // having no partner it must not be fetched.
    reply += "*" + Picture("surplus.png");
    Serve(kIconPath, reply);
    auto* icons = GameObject::Create("Icons")->AddComponent<IconLoader>();
    Settle(5);
    ASSERT_TRUE(icons->done);
    EXPECT_EQ(icons->imageUrls.size(), 12u);
    EXPECT_EQ(icons->links.size(), 11u);
    std::vector<std::string> expected = {Link("k150")};
    // After 150, seven places remain for i0 to i6, with the game's own package at i3 among them;
    // i7 and i8 come too late.
    for (int i = 0; i < 7; ++i) expected.push_back(Link(package(i)));
    EXPECT_EQ(icons->loadedLinks, expected) << "\"150\" stays, \"155\" goes, eight are counted";
    EXPECT_EQ(icons->sprites.size(), 8u);
    EXPECT_EQ(fake->CountRequests("http://img.test/surplus.png"), 0);
    EXPECT_EQ(fake->CountRequests(kIconPath), 1);
}

TEST_F(AdLoadTest, AManagerDestroyedMidLoadIsNeverCalledBack) {
    // The first picture takes 20 frames and the manager is destroyed after 5, so the answer
    // arrives when its owner is gone.
    Serve(kMorePath, MorePairs({{Picture("bigb.jpg", 20), Link("b")}, {Picture("a.jpg"), Link("a")}}));
    AdManager* ads = StartManager(4);
    Frames(5);
    GameObject::Destroy(ads->gameObject());
    Settle();
    EXPECT_EQ(AdManager::Instance(), nullptr);
    // The lists are static and outlive the manager, so a late callback would leave an entry here.
    // The second picture not being requested shows that the load itself stopped.
    EXPECT_TRUE(AdManager::listSpriteBigMore.empty());
    EXPECT_EQ(fake->CountRequests("http://img.test/a.jpg"), 0);
}

} // namespace
