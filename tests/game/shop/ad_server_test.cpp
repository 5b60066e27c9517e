// The advert lists over real HTTP against the loopback advert server: a first launch that
// waits for it, a second that shows the cache at once and refreshes it, and a third with the
// server gone, where the cache and the copies serve.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdFixture.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "game/shop/BigAd.h"
#include "support/AdServerStandIn.h"
#include "support/FrameDriver.h"

namespace {

using qvtest::AdServerStandIn;

class AdServerTest : public qvtest::AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        server = std::make_unique<AdServerStandIn>();
        engine::Http::Reset();
        fake = nullptr;
        engine::HttpSettings::SetServer(server->Url());
        server->SetReply(AdServerStandIn::kMoreGames, MoreReply("v1"));
        server->SetReply(AdServerStandIn::kBig, BigReply());
        server->SetReply(AdServerStandIn::kSide, Link("side") + "*" + server->Image("side.png"));
    }

    std::string MoreReply(const std::string& version) const {
        std::string reply = server->Image("topb.jpg") + "*" + Link("top");
        for (const char* p : {"s1", "s2", "s3", "s4"}) reply += "*" + server->Image(std::string(p) + ".jpg") + "*" + Link(p);
        return reply + "*" + version;
    }
    std::string BigReply() const {
        std::string reply;
        for (const char* p : {"a", "b", "c"})
            reply += (reply.empty() ? "" : "*") + Link(p) + "*" + server->Image(std::string(p) + ".png");
        return reply;
    }

    // One launch with 11 open levels, until all three lists have loaded.
    AdManager* Launch() {
        AdManager* ads = StartManager(11);
        const bool loaded = frames.RunUntil([ads] {
            return AdManager::isMoreGamesLoaded && BigAd::Instance().hasBigAdLoaded && ads->isLeftLoaded;
        });
        EXPECT_TRUE(loaded) << "the lists did not load";
        return ads;
    }
    // Until the refresh requests of a launch have been answered and stored.
    void AwaitRefresh(const std::string& moreReply) {
        EXPECT_TRUE(frames.RunUntil([&] { return engine::Prefs::Get().GetString("more_ad_string") == moreReply; }));
    }

    std::unique_ptr<AdServerStandIn> server;
    FrameDriver frames{0.1f};
};

TEST_F(AdServerTest, ListsLoadOnceThenFromTheCacheAndTheCopiesEvenWithTheServerGone) {
    Launch();
    EXPECT_EQ(AdManager::moreGameCount, 5);
    AdManager::SetMoreTaped(2);
    EXPECT_EQ(AdManager::moreGameCount, 4);
    EXPECT_EQ(server->Requests(AdServerStandIn::kMoreGames), 1);
    const int pictures = server->ImageRequests();
    EXPECT_EQ(pictures, 9);

    // The second launch shows the first one's list without waiting and stores the new one.
    const std::string fresh = MoreReply("v2");
    Relaunch();
    server->SetReply(AdServerStandIn::kMoreGames, fresh);
    Launch();
    EXPECT_EQ(AdManager::moreGameCount, 4) << "the tap is remembered";
    AwaitRefresh(fresh);
    EXPECT_EQ(server->ImageRequests(), pictures) << "every picture came from its copy";

    // With the server gone the cache and the copies serve, and the cache is kept.
    // Nothing listens on its port any more: the game's requests are refused.
    server.reset();
    Relaunch();
    Launch();
    EXPECT_EQ(AdManager::moreGameCount, 4);
    frames.Frames(20);
    EXPECT_EQ(engine::Prefs::Get().GetString("more_ad_string"), fresh);
}

TEST_F(AdServerTest, HostileAnswersKeepTheCachedListAndLoadNothingNew) {
    Launch();
    AwaitRefresh(MoreReply("v1"));
    for (const AdServerStandIn::Mode mode :
         {AdServerStandIn::Mode::Fail500, AdServerStandIn::Mode::Huge, AdServerStandIn::Mode::Binary}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Relaunch();
        server->SetReply(AdServerStandIn::kMoreGames, MoreReply("hostile"));
        server->SetMode(AdServerStandIn::kMoreGames, mode);
        const int asked = server->Requests(AdServerStandIn::kMoreGames);
        Launch();
        EXPECT_TRUE(frames.RunUntil([&] { return server->Requests(AdServerStandIn::kMoreGames) > asked; }));
        frames.Frames(30);
        EXPECT_EQ(engine::Prefs::Get().GetString("more_ad_string"), MoreReply("v1"));
    }
}

} // namespace
