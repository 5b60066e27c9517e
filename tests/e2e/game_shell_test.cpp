// The whole game as it stands, headless: the check scene with the lasting
// services, the sandbox host answering at once, taps on its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "desktop/SandboxHost.h"
#include "desktop/TestScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/shop/UIShopCoins.h"
#include "support/GameFixture.h"

using engine::GameObject;

namespace {

// Runs the check scene with audio that records what is played, a fake HTTP client and a headless
// host, so sounds, videos and purchases can be checked without a device. SetUp puts these in place
// before the scene loads, because music and the host's video message already come during the
// start. Tap presses a button by object name and runs enough frames for the host's answer to be
// delivered, after which the tests read the models or the scene's objects.
class GameShell : public qvtest::GameFixture {
protected:
    std::shared_ptr<engine::NullAudio> audio = std::make_shared<engine::NullAudio>();
    std::shared_ptr<SandboxHost> host;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Audio::Set(audio);
        engine::Http::InstallFake();
        host = std::make_shared<SandboxHost>(SandboxHost::Mode::Headless);
        qorvane::Game::SetHost(host);
        TestScene::Register();
        engine::SceneManager::Get().LoadScene(TestScene::kName);
        Frames(3);
    }
    void TearDown() override {
        // The fixture lets go of its share of the host before the base class takes the game down.
        host.reset();
        GameFixture::TearDown();
    }
    // The press goes straight to the Button component, not through a screen position, so it does
    // not show that a finger could reach the button. A missing object ends this call only.
    void Tap(const char* objectName) {
        GameObject* go = GameObject::Find(objectName);
        ASSERT_NE(go, nullptr) << objectName;
        go->GetComponent<engine::Button>()->Press();
        Frames(3); // request, host answer, delivery
    }
};

TEST_F(GameShell, ServicesRunMusicPlaysAndTheClockTicks) {
    ASSERT_NE(TimeManager::Instance(), nullptr);
    ASSERT_NE(SystemNotify::Instance(), nullptr);
    const auto& plays = audio->Plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "bg" && p.loop; }));
    EXPECT_TRUE(SystemNotify::isVideoReady); // the host said so at start

    // Declared before the subscription so that it outlives the callback, which writes to it by
    // reference.
    int ticks = 0;
    const auto watching = TimeManager::Instance()->onSecondTick.Subscribe([&] { ++ticks; });
    const DateTime before = TimeManager::Instance()->dateTime;
    RunFor(3.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(TimeManager::Instance()->dateTime.SecondsSince(before), 3.0, 0.05);
}

TEST_F(GameShell, VideoAndPurchaseRoundTripsPayOnce) {
    // The sums below are exact totals, so they hold only when the player starts with no coins.
    ASSERT_EQ(DataManager::Instance().GetCoinsCount(), 0);
    Tap("Free video"); // 10 coins
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10);
    Tap("Buy coins"); // the first coin pack
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10 + UIShopCoins::itemsCoins[0]);
    // A second delivery of either answer would show up in these extra frames, so the total must
    // not move.
    Frames(10);
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10 + UIShopCoins::itemsCoins[0]);
    const auto& plays = audio->Plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "button_taped"; }));
}

} // namespace

namespace {

TEST_F(GameShell, LongListPagesWithFewRowsAndStarBurstsRemoveThemselves) {
    GameObject* view = GameObject::Find("Canvas/rows_panel/body/viewport");
    ASSERT_NE(view, nullptr);
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    auto* list = view->GetComponent<engine::RecyclingList>();
    EXPECT_EQ(list->itemCount(), 1000);
    // Pages count from 0 here but from 1 on screen. A list of 1000 rows in 200 pages has 5 to a
    // page, so page 3 begins at index 3 * 5 = 15, which reads "Row 16".
    scroll->GoToPage(3);
    RunFor(1.0f);
    EXPECT_EQ(GameObject::Find("Canvas/rows_panel/body/text")->GetComponent<engine::Text>()->text(), "Page 4 / 200");
    GameObject* row = list->CellFor(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponentInChildren<engine::Text>()->text(), "Row 16");
    // Five rows fill a page, which leaves room for one more while scrolling; the other rows must
    // reuse these cells.
    EXPECT_LE(list->cellCount(), 6);

    GameObject* effects = GameObject::Find("effects");
    ASSERT_NE(effects, nullptr);
    // The starting burst has to outlast the one-second run above, and 2.5 seconds after the tap
    // both bursts must be gone.
    EXPECT_EQ(effects->childCount(), 1u); // the one from the start
    Tap("star_button");
    EXPECT_EQ(effects->childCount(), 2u);
    RunFor(2.5f);
    EXPECT_EQ(effects->childCount(), 0u);
}

TEST_F(GameShell, CheckScreenPartsSitApartInsideTheSafeMarginsAndTheRewardsFadeIn) {
    const char* const parts[] = {"hud_coins", "star_button", "hud_clock", "scripts", "rows_panel",
                                 "rewards",   "cards",       "buttons"};
    const float m = engine::UICoordinates::kSafeMargin;
    // The origin is the centre of a 720 by 1280 canvas. With a margin of 20, x would run from -340
    // for a width of 680, ending at 340.
    const engine::Rect safe{-360 + m, -640 + m, 720 - 2 * m, 1280 - 2 * m};
    std::vector<std::pair<const char*, engine::Rect>> placed;
    for (const char* name : parts) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        const engine::Rect r = go->transform().WorldRect();
        EXPECT_GE(r.x, safe.x - 0.5f) << name;
        EXPECT_GE(r.y, safe.y - 0.5f) << name;
        EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << name;
        EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << name;
        for (const auto& [other, o] : placed) {
            // Parts that only touch count as apart. Each part is compared with those placed before
            // it and added afterwards, so each pair is checked once and none meets itself.
            const bool apart = r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
            EXPECT_TRUE(apart) << name << " overlaps " << other;
        }
        placed.emplace_back(name, r);
    }
    for (const char* name : {"Free video", "Buy coins", "star_button"}) {
        const engine::Vec2 size = GameObject::Find(name)->transform().size();
        // The shorter side decides, since a wide but flat button is still hard to hit.
        EXPECT_GE(std::min(size.x, size.y), engine::UICoordinates::kMinTouchTarget) << name;
    }
    RunFor(0.5f);
    // The fade must have reached exactly full opacity by now, not just be close to it.
    EXPECT_FLOAT_EQ(GameObject::Find("rewards")->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

} // namespace
