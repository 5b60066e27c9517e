// What advert loads keep between launches: the cached replies and how a refresh may replace
// them, the local copies of the images, and what hostile replies and pictures leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelCanvas.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/BigAd.h"

namespace {

using engine::HttpResponse;

class AdCacheTest : public qvtest::AdFixture {
protected:
    // The preference that holds the big advert's raw reply text, written by the load and read back
    // at the next launch.
    static constexpr const char* kBigKey = "big_ad_string";

    // A big-advert reply of three pictures served by the scripted web.
    std::string ThreeBig(const std::string& tag = "") {
        // Building the reply also scripts its pictures, so call this after ClearScripts or the
        // pictures are gone. The tag changes the image URLs but not the packages a, b and c.
        std::string reply;
        for (const char* p : {"a", "b", "c"})
            reply += (reply.empty() ? "" : "*") + Link(p) + "*" + Picture(p + tag + ".png");
        return reply;
    }
    static std::string Cached() { return engine::Prefs::Get().GetString(kBigKey); }
};

TEST_F(AdCacheTest, AFirstLaunchWaitsForTheServerAndKeepsItsReply) {
    const std::string reply = ThreeBig();
    // The reply arrives after 30 frames. Settle steps by 0.1 seconds, so the two seconds below are
    // about 20 frames and end before it comes.
    fake->Script(kBigPath, HttpResponse::Success(200, reply), 30);
    StartManager(8);
    Settle(2);
    EXPECT_FALSE(BigAd::Instance().hasBigAdLoaded);
    Settle();
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_EQ(Cached(), reply);
    EXPECT_EQ(fake->CountRequests(kBigPath), 1) << "a reply just fetched is not fetched again";
}

TEST_F(AdCacheTest, ALaterLaunchShowsTheCacheAtOnceAndRefreshesItForTheNextOne) {
    engine::Prefs::Get().SetString(kBigKey, ThreeBig());
    // "fresh*list" could not yield three adverts, so a loaded big advert can come only from the
    // cached list. The new text is stored for the next launch.
    fake->Script(kBigPath, HttpResponse::Success(200, "fresh*list"), 1);
    StartManager(8);
    Settle();
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded) << "the cached list loads without the server";
    EXPECT_EQ(Cached(), "fresh*list");
}

TEST_F(AdCacheTest, OnlyAUsableRefreshReplacesTheCachedList) {
    struct Case {
        const char* what;
        HttpResponse response;
    };
    // The 500 reply carries a body shaped like a real list, so the status alone must rule it out.
    // The binary string needs its explicit length of 6, since a plain literal would end at the
    // first zero byte.
    const Case cases[] = {
        {"status 500 with a body", HttpResponse::StatusError(500, "m?id=x*http://img.test/x.png")},
        {"binary bytes", HttpResponse::Success(200, std::string("\x89PNG\0\0", 6))},
        {"a 10 MB reply", HttpResponse::Success(200, std::string(10u << 20, 'a'))},
        {"no server", HttpResponse::Failure(engine::HttpError::Offline)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProcess();
        fake->ClearScripts();
        // The scripts are cleared first because this call registers the pictures the cached list
        // needs in order to load.
        const std::string kept = ThreeBig();
        engine::Prefs::Get().SetString(kBigKey, kept);
        fake->Script(kBigPath, c.response);
        StartManager(8);
        Settle();
        EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
        EXPECT_EQ(Cached(), kept);
    }
}

TEST_F(AdCacheTest, AFailedFirstRequestStoresNothingAndLoadsNothing) {
    // The body is a complete, usable list, so an empty result shows that the error status decides,
    // not the content.
    fake->Script(kBigPath, HttpResponse::StatusError(500, ThreeBig()));
    StartManager(8);
    Settle();
    EXPECT_FALSE(engine::Prefs::Get().HasKey(kBigKey));
    EXPECT_TRUE(BigAd::Instance().listMarketUrl.empty());
}

TEST_F(AdCacheTest, CopiesLieInTheCacheFolderInTheirListsEncodingAndServeTheNextLaunch) {
    Serve(kMorePath, Picture("oneb.jpg") + "*" + Link("more1"));
    Serve(kBigPath, ThreeBig());
    StartManager(8);
    Settle();
    // Compares the leading bytes of a stored file with a format's signature. The cast matters
    // because char may be signed, and 0x89 or 0xFF would then never equal an unsigned byte.
    const auto starts = [](const std::string& name, std::string_view magic) {
        const auto bytes = engine::Files::ReadAll(name);
        return bytes && bytes->size() > magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes->begin(),
                          [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
    };
    // Copies are named after the package in the link, not after the picture: oneb.jpg is stored as
    // more1.jpg. The suffix and the extension depend on the list.
    EXPECT_TRUE(starts("ad_cache/more1.jpg", "\xFF\xD8\xFF"));
    EXPECT_TRUE(starts("ad_cache/a_h.png", "\x89PNG"));
    std::vector<std::string> files = FilesWritten();
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"data/ad_cache/a_h.png", "data/ad_cache/b_h.png",
                                               "data/ad_cache/c_h.png", "data/ad_cache/more1.jpg"}));

    // The same packages with new image URLs and the server gone: the copies serve.
    Relaunch();
    // The "-new" pictures are scripted here and dropped by ClearScripts on the next line, so the
    // adverts can load only from the copies on disk, which are found by package.
    engine::Prefs::Get().SetString(kBigKey, ThreeBig("-new"));
    fake->ClearScripts();
    fake->SetDefaultReply(HttpResponse::Failure(engine::HttpError::Offline));
    StartManager(8);
    Settle();
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_EQ(fake->CountRequests("http://img.test/a-new.png"), 0);
}

TEST_F(AdCacheTest, HostileEntriesAreLeftOutWithoutWritingAnythingOrTouchingGameKeys) {
    auto& prefs = engine::Prefs::Get();
    // A value stored under a name that one of the links below repeats; it must still be 40 after
    // the loads and the taps.
    prefs.SetInt("gold_count", 40);
    // Links and packages, refused before any picture is asked for or any place is counted.
    std::string big;
    const auto add = [](std::string& reply, const std::string& link, const std::string& image) {
        reply += (reply.empty() ? "" : "*") + link + "*" + image;
    };
    // Path steps, a slash, an empty name and 300 characters are unfit as packages. The picture
    // names start with "p" and those of the bad links with "l", which lets the request check below
    // pick them out.
    for (const std::string& package : {std::string("../../x"), std::string("a/b"), std::string(), std::string(300, 'p')})
        add(big, Link(package), Picture("p" + std::to_string(package.size()) + ".png"));
    for (const std::string link : {"javascript:alert(1)?id=js", "file:///etc/passwd?id=pw", "gold_count"})
        add(big, link, Picture("l" + std::to_string(link.size()) + ".png"));
    add(big, Link("local"), "file:///etc/passwd");
    // Eight refused entries stand before the three good ones. The big advert stops after five
    // counted places, so a, b and c load only if refusals use none.
    Serve(kBigPath, big + "*" + ThreeBig());
    // Pictures that cannot be shown, on the side advert, which has no count to use up.
    std::string side;
    fake->Script("http://img.test/trunc.png", HttpResponse::Success(200, qvtest::AdImages::TruncatedPng("t")));
    // One byte over the size limit; the wide picture below is likewise one pixel over the side
    // limit, so both test the edge itself.
    fake->Script("http://img.test/huge.png", HttpResponse::Success(200, std::string(AdListLoad::kMaxImageBytes + 1, 'x')));
    const engine::PixelCanvas wide(AdListLoad::kMaxSide + 1, 1);
    fake->Script("http://img.test/wide.png",
                 HttpResponse::Success(200, qvtest::AdImages::Bytes(engine::ImageCodec::EncodePng(wide))));
    for (const char* bad : {"trunc", "huge", "wide"}) add(side, Link(bad), "http://img.test/" + std::string(bad) + ".png");
    // Placed last, so it loads only if the three bad pictures before it do not end the list.
    add(side, Link("fine"), Picture("fine.png"));
    Serve(kSidePath, side);
    AdManager* ads = StartManager(11);
    Settle(20);

    EXPECT_EQ(ads->leftAdUrl, std::vector<std::string>{Link("fine")});
    BigAd& bigAd = BigAd::Instance();
    EXPECT_EQ(bigAd.listMarketUrl, (std::vector<std::string>{Link("a"), Link("b"), Link("c")}));
    for (const auto& request : fake->Requests())
        EXPECT_FALSE(request.url.starts_with("http://img.test/p") || request.url.starts_with("http://img.test/l"))
            << request.url << " should not have been asked for";
    std::vector<std::string> files = FilesWritten();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"data/ad_cache/a_h.png", "data/ad_cache/b_h.png",
                                               "data/ad_cache/c_h.png", "data/ad_cache/finePause.png"}));
    for (int i = 0; i < 3; ++i) {
        // OpenMarket acts on the advert on screen, so each tap needs a GetAdSprite first. Three
        // rounds tap all three adverts, which is where click counts get stored.
        bigAd.GetAdSprite();
        bigAd.OpenMarket();
    }
    EXPECT_EQ(prefs.GetInt("gold_count"), 40);
    EXPECT_EQ(opened.size(), 3u);
}

} // namespace
