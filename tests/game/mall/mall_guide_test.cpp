/*
 * Checks when the mall's hints put their pointing hand on screen, using live game objects, the
 * wallet and stored preferences. UIGuide moves one shared hand between targets as the guide steps
 * in DataManager become ready or finished, while the other hints each sit on their own object with
 * their own hand. Their progress is kept in Prefs as small integers whose meaning differs between
 * hints, so stored values are checked as well as hands.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/GuideElevator.h"
#include "game/mall/simulation/GuideOpenHireManager.h"
#include "game/mall/simulation/GuideUpgrade.h"
#include "game/mall/simulation/GuideWareHouse.h"
#include "game/mall/simulation/UIGuide.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class MallGuideTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
    }
    // A hint object with its hand.
    template <class T>
    static GameObject* Hint() {
        // The hand is attached before T is added, so it is already there for any lookup T makes on
        // being added.
        GameObject* go = GameObject::Create("hint");
        GameObject::Create("hand", go);
        go->AddComponent<T>();
        return go;
    }
    static bool HandShown(GameObject* hint) { return hint->FindChild("hand")->activeSelf(); }
};

TEST_F(MallGuideTest, TheHandPointsAtTheHighestPendingStepWithATarget) {
    DataManager& data = DataManager::Instance();
    GameObject* root = GameObject::Create("screen");
    GameObject* hand = GameObject::Create("hand", root);
    GameObject* upgrade = engine::UiBuilder::Box("upgrade", root, {-100, 0}, {80, 40});
    GameObject* booster = engine::UiBuilder::Box("booster", root, {200, 300}, {100, 100});
    auto* guide = root->AddComponent<UIGuide>();
    guide->skeletonGraphic = hand->ref();
    guide->guideTransforms[2] = upgrade->ref();
    guide->guideTransforms[4] = booster->ref();
    data.SetGuideReady(GUIDE_TYPE::open_first_store, true);  // pending, but without a target
    Frames(1);
    EXPECT_FALSE(hand->activeSelf());

    // No frame runs from here on, so the hand must follow the step changes themselves. Both steps
    // now have targets, and index 4 wins over index 2.
    data.SetGuideReady(GUIDE_TYPE::GUIDE_UPGRADE_STORE, true);
    data.SetGuideReady(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE, true);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->parent(), booster);
    EXPECT_NEAR(hand->transform().position().x, 200, 0.01f);
    EXPECT_NEAR(hand->transform().position().y, 350, 0.01f);  // the middle of the top edge

    // With the higher step finished, the hand falls back to the upgrade box, whose top edge is at
    // 0 + 40 / 2 = 20.
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE);
    EXPECT_EQ(hand->parent(), upgrade);
    EXPECT_NEAR(hand->transform().position().y, 20, 0.01f);
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(MallGuideTest, OneTimeHintsAreReadyWhenCreatedAndTheStationOnesNeverShowAHand) {
    GameObject* elevator = Hint<GuideElevator>();
    GameObject* warehouse = Hint<GuideWareHouse>();
    Frames(1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("guide_elevator_guide", 0), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt("guide_warehouse_guide", 0), 1);
    EXPECT_FALSE(HandShown(elevator));
    EXPECT_FALSE(HandShown(warehouse));
    ASSERT_EQ(GuideElevator::instance(), elevator->GetComponent<GuideElevator>());
    // For this hint 1 is ready and 2 is finished. Each hint has its own key, so the warehouse
    // stays at 1.
    GuideElevator::instance()->SetFinish();
    EXPECT_EQ(engine::Prefs::Get().GetInt("guide_elevator_guide", 0), 2);
    EXPECT_EQ(engine::Prefs::Get().GetInt("guide_warehouse_guide", 0), 1);
}

TEST_F(MallGuideTest, HireHintIsReadiedByAWalletAboveOneHundred) {
    Hint<GuideOpenHireManager>();
    Frames(1);
    DataManager::Instance().ChangeCash(0, BigNum(90.0f));  // 100 in all
    EXPECT_FALSE(GuideOpenHireManager::IsReady());
    // The limit itself is not enough: 100 leaves the hint unready and 101 readies it.
    DataManager::Instance().ChangeCash(0, BigNum(1.0f));
    EXPECT_TRUE(GuideOpenHireManager::IsReady());
    GuideOpenHireManager::SetFinish();
    EXPECT_TRUE(GuideOpenHireManager::IsFinish());
}

TEST_F(MallGuideTest, UpgradeHintIsDoneOnlyAtOneAndNeedsMoreThanTenCash) {
    struct Case { int stored; const char* wallet; bool shown; };
    // A stored 2 still shows the hand, because only 1 means done under this key, the value that
    // means ready for the elevator hint.
    for (const Case c : {Case{0, "10", false}, Case{0, "11", true}, Case{2, "50", true}, Case{1, "50", false}}) {
        FreshProcess();
        DataManager& data = DataManager::Instance();
        engine::Prefs::Get().SetInt(GuideUpgrade::kKey, c.stored);
        // ChangeCash adds to the wallet, so the difference is passed to land on the exact amount.
        data.ChangeCash(0, BigNum(std::string_view(c.wallet)) - data.GetCash(0));
        GameObject* hint = Hint<GuideUpgrade>();
        Frames(1);
        EXPECT_EQ(HandShown(hint), c.shown) << c.stored << " " << c.wallet;
    }
    GuideUpgrade::SetFinish();
    EXPECT_EQ(engine::Prefs::Get().GetInt(GuideUpgrade::kKey, 0), 1);
}

} // namespace
