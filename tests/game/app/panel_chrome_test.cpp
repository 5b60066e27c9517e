/*
 * Checks the shared frame of a pop-up panel: the dimming mask, the opening and closing animation,
 * who gets a tap at each stage, and where the title sits. The fixture puts a button of the game
 * underneath and a close button on the panel, and counts the taps that reach each. A separate test
 * drives an offscreen renderer to see that opening a panel causes no sprite painting during its
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/art/GameArt.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PanelChromeTest : public qvtest::EngineFixture {
protected:
    // The game button at y -500 lies outside the panel, whose 500 units of height end at y -250,
    // so a tap there meets the mask or the game. The close button at y -150 lies inside the panel.
    // The two spots tell the mask and the panel apart.
    void SetUp() override {
        EngineFixture::SetUp();
        SortingLayers::Reset();
        Input::Reset();
        GameObject* game = GameObject::Create("game");
        game->AddComponent<Canvas>();
        Button* play = UiBuilder::Sprite("button_primary", game, {0, -500}, {300, 100})->gameObject()->AddComponent<Button>();
        play->onClick.Add(noOwner, [this] { ++gameTaps; });
        root = PanelChrome::Open("Shop", "Default", 10);
        panel = PanelChrome::Panel(root, {600, 500}, "Shop");
        PanelChrome::AddButton(panel, "button_secondary", "Close", {0, -150}, {240, 100}, [this] { ++closeTaps; });
    }
    // Press and release get a frame each, so both are processed as separate input steps.
    void Tap(Vec2 p) {
        Input::FeedPointerDown(p);
        Frames(1);
        Input::FeedPointerUp(p);
        Frames(1);
    }
    float MaskAlpha() const { return root->FindChild("mask")->GetComponent<Image>()->color().a; }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    int gameTaps = 0, closeTaps = 0;
};

TEST_F(PanelChromeTest, OpensDimmedAndPoppingAndHoldsTheGameBelow) {
    // The starting scale is in place before any frame has run, so the panel is not shown at full
    // size first.
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, PanelChrome::kOpenScale);
    RunFor(PanelChrome::kMaskFadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(MaskAlpha(), PanelChrome::kMaskAlpha);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(root->transform().size().x, 720) << "the root covers the canvas";
    Tap({0, -500});
    EXPECT_EQ(gameTaps, 0) << "the mask takes the tap";
    Tap({0, -150});
    EXPECT_EQ(closeTaps, 1);
}

// Closing has two stages. The panel's buttons go dead immediately, while the mask goes on taking
// taps until the root is removed; after that the same tap reaches the game.
TEST_F(PanelChromeTest, CloseStopsInputAtOnceThenLetsTheGameHaveItBack) {
    RunFor(0.1f); // still opening: the close takes over from the opening
    PanelChrome::Close(root);
    Tap({0, -150});
    EXPECT_EQ(closeTaps, 0) << "the panel's buttons stop at once";
    Tap({0, -500});
    EXPECT_EQ(gameTaps, 0) << "the fading mask still holds the game";
    RunFor(0.1f);
    // If the opening tween were still running, it would pull the scale back toward 1 against the
    // closing one.
    EXPECT_LT(panel->transform().localScale().x, 0.97f) << "shrinking, the opening pop no longer pulls it up";
    RunFor(PanelChrome::kCloseSeconds);
    EXPECT_EQ(GameObject::Find("Shop"), nullptr);
    Tap({0, -500});
    EXPECT_EQ(gameTaps, 1);
}

// The title sits in the middle of the bar: for height 500 that is 250 - 48 = 202. Height 140 just
// holds both borders and gives 70 - 48 = 22. At 70 everything is halved, so the bar is 48 high and
// the title is at 35 - 24 = 11.
TEST_F(PanelChromeTest, TitleSitsInTheTitleBarWhateverThePanelHeight) {
    struct Case {
        float height, titleY;
    };
    // The bar is 96 high at the top of any panel that has room for its
    // borders (100 top, 40 bottom); a shorter one shrinks them alike.
    const Case cases[] = {{500, 202}, {800, 352}, {140, 22}, {70, 11}};
    for (const Case& c : cases) EXPECT_NEAR(PanelChrome::TitleY({600, c.height}), c.titleY, 1e-3f) << c.height;
}

// A panel opened after start has its sprites painted off the main thread:
// neither its first frame nor those of its pop paint any.
TEST(PanelChromePaintAhead, OpeningAPanelLeavesTheFramesNothingToPaint) {
    // SDL's dummy driver needs no display; it has to be chosen before the renderer starts SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Reset();
    GameArt::Register();
    SortingLayers::Reset();
    GameObject::Create("game")->AddComponent<Canvas>();
    auto renderer = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(renderer);
    // A first frame is drawn before the panel opens, so the panel's sprites are requested after
    // start and not along with it.
    renderer->Render();

    GameObject* root = PanelChrome::Open("Shop", "Default", 10);
    GameObject* panel = PanelChrome::Panel(root, {600, 500}, "Shop");
    PanelChrome::AddButton(panel, "button_secondary", "Close", {0, -150}, {240, 100}, [] {});
    // The count is taken once the queue is idle; earlier, paints still under way would be blamed
    // on the frames below.
    ASSERT_TRUE(renderer->paintQueue().WaitIdle(std::chrono::seconds(10)));
    const uint64_t painted = SpriteRegistry::paints();
    for (float t = 0; t < PanelChrome::kOpenSeconds + PanelChrome::kMaskFadeSeconds; t += 1.0f / 60) {
        Engine::Get().Tick(1.0f / 60);
        renderer->Render();
    }
    EXPECT_EQ(SpriteRegistry::paints(), painted);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    // The renderer goes before the engine whose scene it draws, and the sprite registry is emptied
    // last, so that later tests start without leftovers.
    renderer.reset();
    Engine::Reset();
    SpriteRegistry::Get().Reset();
}

} // namespace
