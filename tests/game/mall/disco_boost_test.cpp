/*
 * Tests the disco gauge first as a plain value, then through the DiscoBoost component with its
 * button, coins and advert request. A tap starts a disco free from a full gauge or for coins
 * otherwise, and the gauge then drains to empty while further starts and gifts are refused. The
 * component tests read adverts from the message codes that a scripted host records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/mall/simulation/DiscoBoost.h"
#include "game/mall/simulation/DiscoGauge.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "support/GameFixture.h"

namespace {

TEST(DiscoGauge, FillsToFullDrainsToEmptyAndPicksItsHandle) {
    DiscoGauge g;
    // A gift from 0.85 stops at full. GiftTarget's result is passed to SetValue to move the gauge.
    g.SetValue(0.85f);
    EXPECT_FLOAT_EQ(g.GiftTarget(), DiscoGauge::kFull);
    g.SetValue(g.GiftTarget());
    EXPECT_TRUE(g.IsFree());

    struct Handle { float value; int sprite; };
    // Both thresholds belong to the higher sprite: 0.29 still gives 0 while 0.3 gives 1, and 0.55
    // gives 2.
    for (const Handle h : {Handle{0.2f, 0}, Handle{0.29f, 0}, Handle{0.3f, 1}, Handle{0.54f, 1}, Handle{0.55f, 2}}) {
        g.SetValue(h.value);
        EXPECT_EQ(g.HandleSprite(), h.sprite) << h.value;
    }

    g.SetValue(DiscoGauge::kEmpty);
    ASSERT_TRUE(g.Start());
    EXPECT_FLOAT_EQ(g.value(), DiscoGauge::kFull);  // a paid disco runs the full length
    EXPECT_FALSE(g.Start());
    EXPECT_FLOAT_EQ(g.GiftTarget(), DiscoGauge::kFull) << "a gift during a disco adds nothing";
    EXPECT_FALSE(g.TakesGifts());
    float seconds = 0;
    while (!g.Drain(0.1f)) seconds += 0.1f;
    // The step that empties the gauge is not counted, so the tolerance is slightly more than one
    // 0.1 step.
    EXPECT_NEAR(seconds, 10.5f, 0.11f);
    EXPECT_FLOAT_EQ(g.value(), DiscoGauge::kEmpty);
    EXPECT_TRUE(g.TakesGifts());
}

class DiscoBoostTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host = std::make_shared<engine::ScriptedHost>();
        // The host goes in before the component exists, and the one frame lets the component start
        // before a test taps it.
        qorvane::Game::SetHost(host);
        DataManager::Instance();
        disco = engine::GameObject::Create("DiscoBoost")->AddComponent<DiscoBoost>();
        Frames(1);
    }
    bool AdvertAsked() const {
        return std::count(host->codes.begin(), host->codes.end(), SystemPorting::ANDROID_MSG_SHOW_TAP_AD) > 0;
    }
    std::shared_ptr<engine::ScriptedHost> host;
    DiscoBoost* disco = nullptr;
};

TEST_F(DiscoBoostTest, AFullGaugeStartsFreeWithAnAdvertFromTwoFloors) {
    for (const int floors : {1, 2}) {
        // Codes pile up in the host, so the advert of one round would otherwise count in the next.
        // The gauge is also renewed, as a running disco refuses to start again.
        host->codes.clear();
        FloorStoreOpenMananger::openLayerCount = floors;
        disco->gauge = DiscoGauge{};
        disco->gauge.SetValue(DiscoGauge::kFull);
        disco->OnButtonBoostTaped();
        EXPECT_TRUE(disco->gauge.isDiscoing());
        EXPECT_EQ(AdvertAsked(), floors == 2) << floors << " floors";
    }
    // The floor count is static and would carry over into later tests.
    FloorStoreOpenMananger::openLayerCount = 0;
}

TEST_F(DiscoBoostTest, APaidDiscoTakesFiftyCoinsAndAShortBalanceStartsNone) {
    disco->OnButtonBoostTaped();
    EXPECT_FALSE(disco->gauge.isDiscoing());
    // The balance starts at 0, so 60 less the price of 50 leaves 10.
    DataManager::Instance().ChangeCoinsCount(60);
    disco->OnButtonBoostTaped();
    EXPECT_TRUE(disco->gauge.isDiscoing());
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10);
    disco->OnButtonBoostTaped();  // one at a time
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 10);
    // Eleven seconds outlast the full drain of about 10.5.
    RunFor(11);
    EXPECT_FALSE(disco->gauge.isDiscoing());
    EXPECT_FLOAT_EQ(disco->gauge.value(), DiscoGauge::kEmpty);
}

} // namespace
