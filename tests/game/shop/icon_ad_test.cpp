// The icon advert: its order by taps, the next icon every minute on the game's clock, the
// new-game marker, and a tap that opens the game on show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/AdTemplates.h"
#include "game/shop/IconAd.h"
#include "support/GameFixture.h"

namespace {

using Kind = AdTapCounts::Kind;

std::string Link(char game) { return std::string("market://details?id=com.example.") + game; }

// Fills the widget's lists by hand instead of through a server, so these tests cover ordering,
// timing, marker and taps apart from the load.
class IconAdvert : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Takes the place of the real URL opener: it keeps each address for the test to compare
        // and reports success.
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The widget on a screen of its own; offline, its own load finds nothing.
    IconAd* Make(int openLevels) {
        // The level count has to be in place before the widget is created, since the widget checks
        // it on being shown.
        LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::Canvas>();
        IconAd* icon = AdTemplates::AddIconAd(screen, {1, 1}, {-24, -300})->GetComponent<IconAd>();
        Frames(2);
        return icon;
    }
    // Icons A to D, as the load leaves them before it orders them.
    static void Load(IconAd& icon) {
        // The two lists run in parallel: the picture at an index belongs to the link at the same
        // index. Sort has to move both together, or a tap would open another game than the one
        // pictured.
        icon.listAppIconSprite = {"icon_a", "icon_b", "icon_c", "icon_d"};
        icon.adLoadedURL = {Link('a'), Link('b'), Link('c'), Link('d')};
        // Sort comes before Show, so that the first icon drawn is the first of the ordered list.
        icon.Sort();
        icon.Show();
    }
    static std::string OnShow(const IconAd& icon) { return icon.adImage->sprite(); }
    static bool Marked(const IconAd& icon) { return icon.objTips->activeInHierarchy(); }
    // Presses the button on the picture itself, so the tap takes the same path as a player's.
    void Tap(const IconAd& icon) { icon.adImage->GetComponent<engine::Button>()->Press(); }

    std::vector<std::string> opened;
};

TEST_F(IconAdvert, LeastTappedFirstThenTheNextEveryMinuteRoundAndRound) {
    // Taps for a, b, c and d in turn. Ascending order gives b and c with 0, d with 1, a with 3; b
    // and c tie and keep the order in which they were loaded.
    const int taps[] = {3, 0, 0, 1};
    // The counts are stored before Load, because its Sort reads them.
    for (char game = 'a'; game <= 'd'; ++game) AdTapCounts::Set(Link(game), taps[game - 'a'], Kind::Icon);
    IconAd* icon = Make(5);
    EXPECT_FALSE(icon->objContent->activeSelf()) << "hidden until an icon has loaded";
    Load(*icon);
    EXPECT_EQ(icon->adLoadedURL, (std::vector<std::string>{Link('b'), Link('c'), Link('d'), Link('a')}));
    ASSERT_TRUE(icon->objContent->activeInHierarchy());

    std::vector<std::string> shown{OnShow(*icon)};
    std::vector<bool> marked{Marked(*icon)};
    // Each round checks just before and just after a change. The first looks at 59 and 60.1
    // seconds, the last at 239.3 and 240.4, so the 0.1 second gained per round never carries a
    // check over the next minute.
    for (int minute = 0; minute < 4; ++minute) {
        RunFor(59.0f);
        EXPECT_EQ(OnShow(*icon), shown.back()) << "not before the minute is up";
        RunFor(1.1f);
        shown.push_back(OnShow(*icon));
        marked.push_back(Marked(*icon));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"icon_b", "icon_c", "icon_d", "icon_a", "icon_b"}));
    // The marker belongs to icons with no taps: b and c carry it, d and a do not, and the fifth
    // entry is b again after the list has wrapped round.
    EXPECT_EQ(marked, (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(IconAdvert, ATapOpensTheIconOnShowCountsItApartAndDropsItsMarker) {
    IconAd* icon = Make(5);
    Load(*icon);
    ASSERT_EQ(OnShow(*icon), "icon_a");
    ASSERT_TRUE(Marked(*icon));
    Tap(*icon);
    // The stored link is a market link, yet the opener receives the store's web address for the
    // same game id.
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.a"});
    // A count is kept per link and kind, so the tap raises the icon count to 1 and leaves the
    // default kind at 0.
    EXPECT_EQ(AdTapCounts::Get(Link('a'), Kind::Icon), 1);
    EXPECT_EQ(AdTapCounts::Get(Link('a')), 0) << "the more-games flag of the same game is left alone";
    EXPECT_FALSE(Marked(*icon));
    EXPECT_EQ(OnShow(*icon), "icon_a") << "the same icon until the minute is up";

    // Half a second past the minute, the second icon is on show, and the tap must follow it rather
    // than the first.
    RunFor(60.5f);
    Tap(*icon);
    EXPECT_EQ(opened.back(), "https://play.google.com/store/apps/details?id=com.example.b");
}

TEST_F(IconAdvert, WithFourOpenLevelsItStaysHiddenAndAsksForNothing) {
    IconAd* icon = Make(4);
    EXPECT_FALSE(icon->hasRequest);
    // Filling the lists and calling Show by hand is not enough: the level check also holds inside
    // the widget, so the content stays hidden.
    Load(*icon);
    EXPECT_FALSE(icon->objContent->activeSelf());

    LevelDataManager::Instance().SetOpenLevelsCount(5);
    // The widget is switched off and on after the level count rises, because being shown is when
    // it decides to ask.
    icon->gameObject()->SetActive(false);
    icon->gameObject()->SetActive(true);
    EXPECT_TRUE(icon->hasRequest) << "shown again with enough levels, it asks";
}

} // namespace
