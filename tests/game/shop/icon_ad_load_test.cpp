// The icon advert's own load through the advert server: once per widget, ordered by taps, and
// asked again when the widget was hidden before its load ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/AdTemplates.h"
#include "game/shop/IconAd.h"

namespace {

// Runs against the fixture's fake advert server, which serves the list and counts the requests
// made for it.
class IconAdLoad : public qvtest::AdFixture {
protected:
    // Five open levels are set before the widget exists, because the widget decides whether to ask
    // for its list when it is shown, and with four it does not ask.
    IconAd* Make() {
        LevelDataManager::Instance().SetOpenLevelsCount(5);
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::Canvas>();
        return AdTemplates::AddIconAd(screen, {1, 1}, {-24, -300})->GetComponent<IconAd>();
    }
    // Goes through the widget's disable and enable again, the point at which it may ask for its
    // list a second time.
    static void ShowAgain(IconAd& icon) {
        icon.gameObject()->SetActive(false);
        icon.gameObject()->SetActive(true);
    }
};

TEST_F(IconAdLoad, TheWidgetLoadsItsListOnceAndShowsTheLeastTappedFirst) {
    // The served list names a first, but its two icon taps put it behind b, which has none.
    AdTapCounts::Set(Link("a"), 2, AdTapCounts::Kind::Icon);
    Serve(kIconPath, Picture("a.png") + "*" + Link("a") + "*" + Picture("b.png") + "*" + Link("b"));
    IconAd* icon = Make();
    Settle(3);
    EXPECT_EQ(icon->adLoadedURL, (std::vector<std::string>{Link("b"), Link("a")}));
    ASSERT_TRUE(icon->objContent->activeInHierarchy());
    EXPECT_EQ(icon->adImage->sprite(), icon->listAppIconSprite[0]);
    EXPECT_TRUE(icon->objTips->activeInHierarchy());

    ShowAgain(*icon);
    Settle(3);
    // Showing the widget again after a finished load neither asks again nor appends to the list,
    // so one request and two links remain.
    EXPECT_EQ(fake->CountRequests(kIconPath), 1);
    EXPECT_EQ(icon->adLoadedURL.size(), 2u);
}

TEST_F(IconAdLoad, AWidgetHiddenBeforeItsLoadEndedAsksAgainWhenShownNext) {
    Serve(kIconPath, Picture("a.png", 20) + "*" + Link("a"));
    IconAd* icon = Make();
    // Three frames start the load but do not finish it, so the hiding below cuts it short.
    Frames(3);
    icon->gameObject()->SetActive(false);
    Settle(3);
    // The request flag must fall back to false here. Left set, it would keep the next showing from
    // asking, and the list would stay empty.
    EXPECT_FALSE(icon->hasRequest);
    EXPECT_TRUE(icon->adLoadedURL.empty());

    icon->gameObject()->SetActive(true);
    Settle(5);
    // One request was cut short by the hiding and one was made on showing again; only the second
    // fills the list.
    EXPECT_EQ(fake->CountRequests(kIconPath), 2);
    EXPECT_EQ(icon->adLoadedURL, std::vector<std::string>{Link("a")});
    EXPECT_TRUE(icon->objContent->activeInHierarchy());
}

} // namespace
