// The advert lists in the whole game: the game scene's advert manager loads the more-games
// list, the big advert and the side advert from the advert server given as the game's server,
// and the next start, with the server gone, shows them again from the cache and the copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "game/app/GameScenes.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/BigAd.h"
#include "support/AdServerStandIn.h"
#include "support/FrameDriver.h"
#include "support/GameScenesFixture.h"

namespace {

using qvtest::AdServerStandIn;

class Adverts : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        server = std::make_unique<AdServerStandIn>();
        engine::Http::Reset();
        engine::HttpSettings::SetServer(server->Url());
        std::string more = server->Image("topb.jpg") + "*market://details?id=top";
        std::string big;
        for (const std::string p : {"s1", "s2", "s3", "s4"}) {
            more += "*" + server->Image(p + ".jpg") + "*market://details?id=" + p;
            big += (big.empty() ? "" : "*") + ("market://details?id=big" + p) + "*" + server->Image(p + ".png");
        }
        server->SetReply(AdServerStandIn::kMoreGames, more);
        server->SetReply(AdServerStandIn::kBig, big);
        server->SetReply(AdServerStandIn::kSide, "market://details?id=side*" + server->Image("side.png"));
    }

    // Starts the game as a player with eleven open levels, until every list has loaded.
    bool StartGame() {
        LevelDataManager::Instance().SetOpenLevelsCount(11);
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        if (FramesUntil(GameScenes::kGame) < 0) return false;
        return frames.RunUntil([] {
            const AdManager* ads = AdManager::Instance();
            return ads && ads->isLeftLoaded && AdManager::isMoreGamesLoaded && BigAd::Instance().hasBigAdLoaded;
        }, std::chrono::seconds(20));
    }

    std::unique_ptr<AdServerStandIn> server;
    FrameDriver frames{0.1f};
};

TEST_F(Adverts, TheGameSceneLoadsTheListsAndTheNextStartShowsThemWithTheServerGone) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(AdManager::moreGameCount, 5);
    AdManager::SetMoreTaped(1);
    EXPECT_EQ(AdManager::moreGameCount, 4);
    EXPECT_EQ(BigAd::Instance().spriteBigAd.size(), 4u);

    server.reset();
    Restart();
    ASSERT_TRUE(StartGame()) << "the cache and the copies serve without the server";
    EXPECT_EQ(AdManager::moreGameCount, 4);
    EXPECT_EQ(AdManager::Instance()->leftAdUrl, std::vector<std::string>{"market://details?id=side"});
}

} // namespace
