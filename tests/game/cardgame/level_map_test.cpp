// The home view's level map: the recycled pages and their numbering, the buttons' looks, the
// scroll to the highest open level, the star flight of a freshly won level and a tap's way in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LevelButtonItem.h"
#include "game/cardgame/progression/LevelMapPages.h"
#include "game/cardgame/progression/LevelStars.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/ScrollLevelMap.h"
#include "game/cardgame/progression/UILives.h"
#include "game/liveops/StarChestModel.h"
#include "support/GameScenesFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Three pages of 2048 units are reused for the whole path, and those around page p are in place.
// At p = 2 these are pages 1, 2 and 3: page object 0 jumps ahead to 3 * 2048 = 6144 and takes the
// next cycle's numbers, 1 + 52 = 53 to 70. Before the start, at p = 0, the third object waits at
// -2048 and keeps its first numbers.
TEST(LevelMapPages, PagesLeapfrogAndButtonsTakeTheirCyclesNumbers) {
    struct Case {
        int p;
        std::array<float, 3> pageY;
        // The numbers of the first and last buttons of pages 0, 1 and 2.
        std::array<int, 6> numbers;
    };
    const Case cases[] = {
        {0, {0, 2048, -2048}, {1, 18, 19, 36, 37, 52}},
        {1, {0, 2048, 4096}, {1, 18, 19, 36, 37, 52}},
        {2, {6144, 2048, 4096}, {53, 70, 19, 36, 37, 52}},
        {3, {6144, 8192, 4096}, {53, 70, 71, 88, 37, 52}},
        {4, {6144, 8192, 10240}, {53, 70, 71, 88, 89, 104}},
        {7, {12288, 14336, 16384}, {105, 122, 123, 140, 141, 156}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.p));
        EXPECT_EQ(LevelMapPages::PagePlacement(c.p), c.pageY);
        // The pages hold 18, 18 and 16 buttons, 52 in a cycle. These are the first and last button
        // of each.
        const int buttons[] = {0, 17, 18, 35, 36, 51};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(LevelMapPages::ButtonLevel(buttons[i], c.p), c.numbers[i]) << buttons[i];
    }
}

// The index counts levels from zero. Its remainder by 52 picks the button and the quotient the
// cycle; y is then the button's own place plus 2048 for each page before it and 6144 for each full
// cycle.
TEST(LevelMapPages, ALevelStandsOnItsButtonsPageOfItsCycle) {
    std::array<Vec2, LevelMapPages::kButtons> places{};
    // Gives each button a place of its own, so picking the wrong one shows in x as well as in y.
    for (int i = 0; i < LevelMapPages::kButtons; ++i) places[i] = {static_cast<float>(i), 10.0f + i};
    const std::span<const Vec2, LevelMapPages::kButtons> view(places);
    struct Case {
        int index;
        Vec2 at;
    };
    const Case cases[] = {
        {0, {0, 10}},                    // level 1, page 0 of cycle 0
        {17, {17, 27}},                  // the last button of page 0
        {18, {18, 28 + 2048}},           // the first of page 1
        {51, {51, 61 + 4096}},           // level 52, the last of the first cycle
        {52, {0, 10 + 6144}},            // level 53 starts the second cycle
        {99, {47, 57 + 6144 + 4096}},    // level 100: button 47, page 2 of cycle 1
        {260, {0, 10 + 5 * 6144}},       // one beyond the last level, where the content ends
    };
    for (const Case& c : cases) {
        const Vec2 at = LevelMapPages::LevelPosition(c.index, view);
        EXPECT_EQ(at.x, c.at.x) << c.index;
        EXPECT_EQ(at.y, c.at.y) << c.index;
    }
    // The argument is the content's y, which falls as the map scrolls on. 6500 / 2048 is a little
    // over 3, so the page is 3.
    EXPECT_EQ(LevelMapPages::PageIndexAt(-500), 0);
    EXPECT_EQ(LevelMapPages::PageIndexAt(-2048), 1);
    EXPECT_EQ(LevelMapPages::PageIndexAt(-6500), 3);
}

// Leaves loading the scene to Home(), so a test can first record wins, stars and lives that the
// map must find when it comes up.
class LevelMapTest : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        ProgressionTemplates::Register();
    }
    // The game scene with `open` levels open, its home view showing.
    ScrollLevelMap* Home(int open) {
        // Set before the scene loads, because the map chooses its scroll position and button looks
        // when it appears. Calling Home() again loads the scene anew, so tests take the new
        // pointer.
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
        return Map();
    }
    static ScrollLevelMap* Map() {
        GameObject* go = GameObject::Find("BottomViews/ViewIdleLumvo/ScrollLevelMap");
        return go ? go->GetComponent<ScrollLevelMap>() : nullptr;
    }
    // Buttons are reused across cycles, so the search goes by the number a button bears at the
    // moment. A level whose page is not in place has no button and gives null.
    static LevelButtonItem* ButtonOf(ScrollLevelMap& map, int level) {
        for (const auto& b : map.levelButtonItems)
            if (b.Get() && b->LevelNumber() == level) return b.Get();
        return nullptr;
    }
    static float ContentY(ScrollLevelMap& map) { return map.scrollRect->content()->transform().localPosition().y; }
    // Counts how often a clip was played over the whole test, since the list is never cleared
    // here.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }
    static std::string TopPanel() {
        const auto open = UIManager::Instance().OpenPanels();
        return open.empty() ? "" : open.back()->gameObject()->name();
    }
};

TEST_F(LevelMapTest, AFreshMapShowsLevelOneOpenAndTheRestOfItsCycleLocked) {
    ScrollLevelMap* map = Home(1);
    ASSERT_NE(map, nullptr);
    // 52 levels are exactly one cycle, so this covers all the buttons and proves that each number
    // occurs.
    for (int level = 1; level <= 52; ++level) {
        LevelButtonItem* b = ButtonOf(*map, level);
        ASSERT_NE(b, nullptr) << level;
        EXPECT_EQ(b->buttonImage->sprite(), level == 1 ? "level_button_open" : "level_button_locked") << level;
        EXPECT_EQ(b->textLevelNumber->gameObject()->activeSelf(), level == 1) << level;
        EXPECT_EQ(b->button->IsInteractable(), level == 1) << level;
    }
    const Vec2 avatar = map->transformAvatar->transform().localPosition().xy();
    const Vec2 first = map->GetLevelButtonPosInScrollRect(0);
    // The avatar stands slightly beside its level's button, 5 to the left and 10 up.
    EXPECT_EQ(avatar.x, first.x - 5);
    EXPECT_EQ(avatar.y, first.y + 10);
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 0) << "nothing was won";
}

TEST_F(LevelMapTest, TheMapScrollsToTheHighestOpenLevelFromTheSeventh) {
    // Only the number is kept from this map, because the next Home() call replaces the scene.
    const float rest = Home(6)->scrollRect->content()->transform().localPosition().y;
    ScrollLevelMap* map = Home(7);
    ASSERT_NE(map, nullptr);
    // Index 6 is level 7. The content moves by the button's own y, plus a fixed 100, so the level
    // comes into view; with six levels or fewer it stays at rest.
    EXPECT_EQ(ContentY(*map), -100 - map->GetLevelButtonPosInScrollRect(6).y);
    EXPECT_LT(ContentY(*map), rest) << "with six open levels the path starts in view";

    map = Home(100);
    // Gives the map time to move its pages after the jump. Level 100 belongs to the second cycle,
    // so its button exists only once the pages are renumbered.
    RunFor(0.2f);
    EXPECT_EQ(map->pageCurrentIndex, LevelMapPages::PageIndexAt(ContentY(*map)));
    LevelButtonItem* hundred = ButtonOf(*map, 100);
    ASSERT_NE(hundred, nullptr) << "the current level's button is numbered for its cycle";
    EXPECT_EQ(hundred->buttonImage->sprite(), "level_button_open");
    EXPECT_EQ(ButtonOf(*map, 101)->buttonImage->sprite(), "level_button_locked");
}

TEST_F(LevelMapTest, AWonLevelShowsTheWonLookWhetherWonFirstOrAfterFailures) {
    LevelDataManager& levels = LevelDataManager::Instance();
    // Builds two histories that must end in the same look: level 1 passed on its first play, level
    // 2 won only after two recorded plays.
    levels.SetPassedFirst(1); // won on its first play, 1 star
    levels.AddOneLevelWinTimes(1);
    levels.SetLevelStarCount(1, 1);
    levels.AddOneLevelPlayTimes(2); // lost, then won with 3 stars
    levels.AddOneLevelPlayTimes(2);
    levels.AddOneLevelWinTimes(2);
    levels.SetLevelStarCount(2, 3);
    // Marks the stars as already collected, so no level counts as freshly won when the map opens.
    for (int level = 1; level <= 3; ++level) levels.SetStarCollected(level);
    ScrollLevelMap* map = Home(3);
    ASSERT_NE(map, nullptr);
    for (int level : {1, 2}) {
        LevelButtonItem* b = ButtonOf(*map, level);
        EXPECT_EQ(b->buttonImage->sprite(), "level_button_won") << level;
        EXPECT_EQ(b->textLevelNumber->outlineColor(), LevelButtonItem::kWonOutline) << level;
    }
    LevelButtonItem* open = ButtonOf(*map, 3);
    EXPECT_EQ(open->buttonImage->sprite(), "level_button_open");
    EXPECT_EQ(open->textLevelNumber->outlineColor(), LevelButtonItem::kOpenOutline);
    EXPECT_EQ(ButtonOf(*map, 1)->levelStars->StarCount(), 1);
    EXPECT_EQ(ButtonOf(*map, 2)->levelStars->StarCount(), 3);
    // Star objects are switched on from the first, so one star leaves the second object off.
    const auto& stars = ButtonOf(*map, 1)->levelStars->objStars;
    EXPECT_TRUE(stars[0]->activeSelf());
    EXPECT_FALSE(stars[1]->activeSelf());
}

TEST_F(LevelMapTest, AFreshlyWonLevelsStarsFlyIntoTheChestOnce) {
    // Two stars that are not marked as collected are what makes level 5 freshly won.
    LevelDataManager::Instance().SetLevelStarCount(5, 2);
    ScrollLevelMap* map = Home(6);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->IsFlyingStars()) << "on the home view the farm widget flies them in the queue's turn";
    // A map that flies its own stars, as one without the farm widget does.
    map->gameObject()->SetActive(false);
    map->flyStarsOnEnable = true;
    map->gameObject()->SetActive(true);
    EXPECT_TRUE(map->IsFlyingStars());
    // Both the mark and the payment are made at the start of the flight. Leaving the map halfway
    // can therefore neither lose the stars nor pay them twice, and the count must still be 2 when
    // the flight ends.
    EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(5)) << "recorded when the flight starts";
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 2) << "and paid with it";
    EXPECT_TRUE(GameObject::Find("BottomViews/ViewIdleLumvo/ButtonBlocking")) << "no taps while the stars fly";
    RunFor(5);
    EXPECT_FALSE(map->IsFlyingStars());
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 2);
    // Each star that arrives plays the next clip in the series, so two stars reach the second clip
    // and never the third.
    EXPECT_EQ(Plays("star_chest_collect_1"), 1);
    EXPECT_EQ(Plays("star_chest_collect_2"), 1);
    EXPECT_EQ(Plays("star_chest_collect_3"), 0);
    EXPECT_FALSE(GameObject::Find("BottomViews/ViewIdleLumvo/ButtonBlocking"));

    // A new map finds level 5 marked as collected, so the chest stays at 2.
    Home(6);
    RunFor(5);
    EXPECT_EQ(StarChestModel::Instance().StarCount(), 2) << "the second visit flies nothing";
}

// Unlike the way in from the out-of-tools panel, a tap on the map opens the play panel even with
// only four open levels. Levels below the highest open one can be tapped as well.
TEST_F(LevelMapTest, ATapLeadsToThePlayPanelOrForWantOfALifeToTheLivesPanel) {
    ScrollLevelMap* map = Home(4);
    ASSERT_NE(map, nullptr);
    // Stands for the score of an earlier level, which the tap must reset to 0.
    LevelDataManager::Instance().SetCurrentScore(120);
    ButtonOf(*map, 3)->button->Press();
    Frames(1);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 3);
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 0);
    EXPECT_EQ(TopPanel(), "UIPlay");
    // Closes the play panel first, so that the next top panel can only come from the second tap.
    UIManager::Instance().ClosePanel();

    // Without lives the tap still makes level 2 current, and the lives panel also keeps it in
    // openPlayLevel.
    LivesModel::Instance().SetCurrentLives(0);
    ButtonOf(*map, 2)->button->Press();
    Frames(1);
    EXPECT_EQ(TopPanel(), "UILives");
    EXPECT_EQ(UILives::openPlayLevel, 2);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 2);
}

} // namespace
