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

// Brings the scene up with a headless host, so requests are answered without a screen, and with
// recorded audio, so tests can ask which clips were played.
class GameShell : public qvtest::GameFixture {
protected:
    std::shared_ptr<engine::NullAudio> audio = std::make_shared<engine::NullAudio>();
    std::shared_ptr<SandboxHost> host;

    void SetUp() override {
        GameFixture::SetUp();
        // Audio, HTTP and host are set before the scene loads, since its services may use them
        // from their first frame.
        engine::Audio::Set(audio);
        engine::Http::InstallFake();
        host = std::make_shared<SandboxHost>(SandboxHost::Mode::Headless);
        qorvane::Game::SetHost(host);
        TestScene::Register();
        engine::SceneManager::Get().LoadScene(TestScene::kName);
        Frames(3);
    }
    void TearDown() override {
        host.reset();
        GameFixture::TearDown();
    }
    // Presses the button component directly, without pointer input. A failed ASSERT returns from
    // this helper only, so the calling test goes on.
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

    // Three seconds of run time must give exactly three ticks; the clock itself may be off by 0.05
    // s.
    int ticks = 0;
    const auto watching = TimeManager::Instance()->onSecondTick.Subscribe([&] { ++ticks; });
    const DateTime before = TimeManager::Instance()->dateTime;
    RunFor(3.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(TimeManager::Instance()->dateTime.SecondsSince(before), 3.0, 0.05);
}

TEST_F(GameShell, VideoAndPurchaseRoundTripsPayOnce) {
    ASSERT_EQ(DataManager::Instance().GetCoinsCount(), 0);
    Tap("Free video"); // 10 coins
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10);
    Tap("Buy coins"); // the first coin pack
    // The video's 10 coins stay in the sum, so this checks that the pack is added to them.
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10 + UIShopCoins::itemsCoins[0]);
    // More frames than a delivery takes, so a reward paid twice would show as extra coins.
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
    // 1000 rows on 200 pages make five a page. Pages count from 0 and labels from 1: page 3 reads
    // "Page 4", starts at row 3 * 5 = 15, and that row is labelled "Row 16".
    scroll->GoToPage(3);
    RunFor(1.0f);
    EXPECT_EQ(GameObject::Find("Canvas/rows_panel/body/text")->GetComponent<engine::Text>()->text(), "Page 4 / 200");
    GameObject* row = list->CellFor(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponentInChildren<engine::Text>()->text(), "Row 16");
    // A page shows five rows; the limit of six proves that cells are reused, not made for all 1000
    // rows.
    EXPECT_LE(list->cellCount(), 6);

    GameObject* effects = GameObject::Find("effects");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->childCount(), 1u); // the one from the start
    Tap("star_button");
    EXPECT_EQ(effects->childCount(), 2u);
    // Long enough for both bursts, the one from the start and the tapped one, to end.
    RunFor(2.5f);
    EXPECT_EQ(effects->childCount(), 0u);
}

} // namespace
