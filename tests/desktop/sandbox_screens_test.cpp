/*
 * Draws the host's screens over a bright game scene with an offscreen renderer and checks a few
 * pixels of each. SetUp keeps a frame of the bare scene, taken before the host exists, and later
 * frames are compared with it to see what was dimmed and what was left alone. The waits matter: a
 * frame must fall after a screen has opened and before it closes itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/SandboxHost.h"
#include "desktop/SandboxOverlay.h"
#include "game/app/PanelChrome.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/SortingLayers.h"
#include "game/art/GameArt.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Brightness from 0 to 1, weighted as the eye weights red, green and blue.
float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Compares each colour channel on its own and ignores alpha; a difference equal to the tolerance
// fails.
bool Near(Color a, Color b, float tol = 0.08f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// A bright game screen for the host's screens to cover.
void BuildBackdrop() {
    GameObject* root = GameObject::Create("GameCanvas");
    root->AddComponent<Canvas>();
    auto add = [root](const char* sprite, Vec2 pos, Vec2 size, float degrees) {
        GameObject* go = GameObject::Create(sprite, root);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        go->transform().SetLocalRotation(degrees);
        go->AddComponent<Image>()->SetSprite(sprite);
    };
    add("bg_sky", {0, 0}, {720, 1280}, 0);
    add("panel", {0, 200}, {640, 640}, 0);
    const char* const cards[] = {"card_h_1", "card_s_12", "card_d_10", "card_c_13", "card_back"};
    // Five tilted cards in a row: x runs from -240 to 240 in steps of 120, the angle from -8 to 8
    // in steps of 4.
    for (int i = 0; i < 5; ++i) add(cards[i], {-240.0f + 120.0f * i, -380}, {112, 158}, -8.0f + 4.0f * i);
    add("button_primary", {0, -550}, {300, 100}, 0);
    add("icon_coin", {-290, 590}, {64, 64}, 0);
    add("icon_heart", {290, 590}, {64, 64}, 0);
}

// The host's screens drawn over a game screen at the reference size; each
// frame is kept as a PNG under the build folder for a look by eye.
class SandboxScreens : public qvtest::EngineFixture {
protected:
    std::unique_ptr<SdlRenderer> r;
    std::shared_ptr<SandboxHost> host;
    PixelCanvas before;

    void SetUp() override {
        // Must be set before SDL starts its video, so that no display is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        SortingLayers::Reset();
        Input::Reset();
        GameArt::Register();
        r = SdlRenderer::Offscreen(static_cast<int>(Input::kCanvasWidth), static_cast<int>(Input::kCanvasHeight));
        ASSERT_TRUE(r);
        BuildBackdrop();
        Frames(2);
        before = Draw();
        host = std::make_shared<SandboxHost>(SandboxHost::Mode::Overlay);
    }
    void TearDown() override {
        // Host and renderer go before the engine that they work on.
        host.reset();
        r.reset();
        EngineFixture::TearDown();
    }
    PixelCanvas Draw() {
        r->Render();
        return r->ReadPixels();
    }
    // Canvas point (y up from the centre) to a pixel of the 720 x 1280 frame.
    static Color At(const PixelCanvas& f, Vec2 p) {
        // The canvas point (-330, -610) becomes pixel (30, 1250).
        return f.Get(static_cast<int>(p.x + 360), static_cast<int>(640 - p.y));
    }
    PixelCanvas Shot(const std::string& name) {
        r->Render();
        const fs::path dir = fs::path(QV_BINARY_DIR) / "sandbox_screens";
        fs::create_directories(dir);
        EXPECT_TRUE(r->SaveScreenshot((dir / (name + ".png")).string())) << name;
        return r->ReadPixels();
    }
    // The mask dims the scene around the panel; the panel's title bar shows.
    void ExpectDimmedWithPanel(const PixelCanvas& f, float titleY) {
        // Outside the panels, which are 620 wide and centred, so their left edge is at x = -310.
        const Vec2 corner{-330, -610};
        EXPECT_LT(Luma(At(f, corner)), Luma(At(before, corner)) * 0.45f);
        EXPECT_TRUE(Near(At(f, {-200, titleY}), Palette::Of(PaletteRole::PanelTitleBar), 0.15f));
    }
};

TEST_F(SandboxScreens, RewardedVideoCountingDownAndDone) {
    host->SaveParam(8);
    // 1.2 s lies inside the countdown; the 2.5 s added below carry the run past its end.
    RunFor(1.2f);
    const PixelCanvas counting = Shot("video_countdown");
    ExpectDimmedWithPanel(counting, PanelChrome::TitleY({620, 840}));
    RunFor(2.5f);
    const PixelCanvas done = Shot("video_done");
    // The close button has turned green.
    EXPECT_TRUE(Near(At(done, {-130, -310}), Palette::Of(PaletteRole::PrimaryTop), 0.2f) ||
                Near(At(done, {-130, -310}), Palette::Of(PaletteRole::PrimaryBottom), 0.2f));
}

TEST_F(SandboxScreens, PurchaseExitAndAdvert) {
    host->SaveParam(SandboxHost::kBuyBase + 7);
    RunFor(0.5f);
    ExpectDimmedWithPanel(Shot("purchase"), PanelChrome::TitleY({620, 560}));
    // Pressed directly, then given half a second, so the next request does not meet an open screen
    // and get refused.
    host->overlay()->FindChild("panel/Cancel")->GetComponent<Button>()->Press();
    RunFor(0.5f);

    host->SaveParam(2);
    RunFor(0.5f);
    ExpectDimmedWithPanel(Shot("exit"), PanelChrome::TitleY({620, 560}));
    host->overlay()->FindChild("panel/No")->GetComponent<Button>()->Press();
    RunFor(0.5f);

    host->SaveParam(3);
    RunFor(0.6f);
    ExpectDimmedWithPanel(Shot("interstitial"), PanelChrome::TitleY({620, 720}));
    // The brief advert closes itself in this time, which leaves the scene undimmed for the toast.
    RunFor(2.0f);

    host->SaveParam(1);
    RunFor(0.3f);
    const PixelCanvas toast = Shot("toast");
    EXPECT_LT(Luma(At(toast, {-250, -470})), 0.25f) << "the dark pill of the toast";
    EXPECT_TRUE(Near(At(toast, {0, 0}), At(before, {0, 0}))) << "a toast dims nothing";
}

} // namespace
