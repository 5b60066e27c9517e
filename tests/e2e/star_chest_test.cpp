// The star chest from the home map as a player opens it: a full chest's open button, the
// chest opening panel's Open and Claim, and the balances afterwards, also when the game is
// killed while the coins are still flying.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/liveops/ChestTemplates.h"
#include "game/liveops/StarChestItem.h"
#include "game/liveops/StarChestModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "LevelPlayFixture.h"

namespace {

// Each test stores a full star count, loads the home map through the loading scene and works the
// chest by its buttons alone. The results are read from the coin and booster balances and from the
// chest's own label, either in the same run or after a restart.
class StarChestRun : public qvtest::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        ChestTemplates::Register();
    }
    // A failed assertion here leaves only this helper; the calling test records the failure and
    // carries on.
    static void Press(const engine::Ref<engine::GameObject>& obj) {
        ASSERT_NE(obj.Get(), nullptr);
        ASSERT_TRUE(obj->activeInHierarchy());
        obj->GetComponent<engine::Button>()->Press();
    }
    // The chest belongs to the scene just loaded, so the pointer must be fetched again after a
    // restart.
    StarChestItem* HomeChest() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        EXPECT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(1.0f);
        engine::GameObject* home = engine::GameObject::Find("ViewIdleLumvo");
        return home ? home->GetComponentInChildren<StarChestItem>(true) : nullptr;
    }
    // Open on the map, Open on the panel, Claim.
    void OpenAndClaim(StarChestItem& chest) {
        Press(chest.objOpen);
        RunFor(0.1f);
        auto* panel = dynamic_cast<UIChestOpenSolitaire*>(UIManager::Instance().GetPanel(UIPanelType::UIChestOpenSolitaire));
        ASSERT_NE(panel, nullptr);
        // The panel shows Open, and later Claim, only after some time, so each is waited for
        // before it is pressed.
        ASSERT_TRUE(RunUntil([panel] { return panel->objButtonOpen->activeInHierarchy(); }, 3));
        Press(panel->objButtonOpen);
        ASSERT_TRUE(RunUntil([panel] { return panel->objButtonClaim->activeInHierarchy(); }, 4));
        Press(panel->objButtonClaim);
        // No frame runs between the two presses, so the second meets the panel just as the first
        // left it and must pay nothing more.
        Press(panel->objButtonClaim);
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    static int Wilds() { return BoosterModel::Instance().GetCount(BoosterType::Wild); }
};

TEST_F(StarChestRun, TwentyStarsOpenAndClaimOnceBackToAnEmptyChest) {
    // Stored before the map loads, so that the chest comes up already full.
    engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, 20);
    StarChestItem* chest = HomeChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->textCurrentMaxStars->text(), "20/20");
    const int coins = Coins(), wilds = Wilds();
    OpenAndClaim(*chest);
    // Gives the flying coins time to land before the balance is read.
    RunFor(3.0f);
    EXPECT_EQ(Coins(), coins + 110) << "the first chest: 50 and 60 coins";
    EXPECT_EQ(Wilds(), wilds + 1);
    EXPECT_EQ(chest->textCurrentMaxStars->text(), "0/20");
    EXPECT_FALSE(chest->objOpen->activeSelf());
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 1);
}

TEST_F(StarChestRun, AKillWhileTheCoinsFlyNeitherLosesNorRepeatsTheReward) {
    engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, 20);
    StarChestItem* chest = HomeChest();
    ASSERT_NE(chest, nullptr);
    const int coins = Coins();
    OpenAndClaim(*chest);
    // Half a second after Claim the coins are still on their way, which is the moment the restart
    // has to hit.
    RunFor(0.5f);
    Restart();
    chest = HomeChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Coins(), coins + 110);
    // An absolute count, unlike the coins, so it relies on the player starting without wilds.
    EXPECT_EQ(Wilds(), 1);
    EXPECT_EQ(chest->textCurrentMaxStars->text(), "0/20");
    EXPECT_FALSE(chest->objOpen->activeSelf());
}

} // namespace
