// The mall driven through its upgrade and manager panels as a player taps them: five floors
// opened and the fifth raised ten levels from its panel, a manager hired for it, boosted from
// its card, a second one hired and sold; after a restart the mall is as it was left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ManagerInfo.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/mall/management/UIUpgradeFloor.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallTemplates.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "support/GameScenesFixture.h"

using engine::GameObject;

namespace {

// Plays one long session on the fifth floor through real button paths: open the floors, upgrade,
// hire, boost and sell, then restart and compare. Every step builds on the state the previous one
// left, so the order matters and an early failure makes later checks meaningless. Taps go through
// a helper that insists the button exists and can be pressed, while results are read from the
// store, the manager model and the wallet.
constexpr int kFifth = 4;

class MallPanels : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        auto clock = std::make_shared<engine::FakeDeviceClock>();
        clock->Set(engine::SecondsToTicks(63'900'000'000.0));
        // The fake clock is installed before a scene loads, so the game starts on a known time.
        // Nothing here moves it forward, so on the device clock the later restart follows with no
        // time away.
        engine::DeviceClock::Set(clock);
        MallTemplates::Register();
    }
    void StartAndShowTheMall() {
        engine::SceneManager::Get().LoadScene(GameScenes::kLoading);
        // A result above 0 means the scene was reached; the home view looked up below exists only
        // after that.
        ASSERT_GT(FramesUntil(GameScenes::kGame), 0);
        RunFor(0.5f);
        GameObject* home = GameObject::Find("ViewIdleLumvo");
        ASSERT_NE(home, nullptr);
        Tap(home, std::string(MallEntrance::kButtonName) + "/body");
        RunFor(0.5f);
        ASSERT_NE(FloorStoreOpenMananger::Instance(), nullptr);
    }
    // Presses a button by its path under the given root and runs one frame so the press takes
    // effect. The path is printed on failure. An ASSERT in a helper ends the helper, not the test
    // that called it.
    void Tap(GameObject* root, const std::string& path) {
        GameObject* go = root->FindChild(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->Press();
        Frames(1);
    }
    static GameObject* Panel(UIPanelType kind) {
        UIBasePanel* p = UIManager::Instance().GetPanel(kind);
        // A panel that exists but is not showing also gives null, so callers can use this to check
        // that a panel has closed.
        return p && UIManager::IsShowing(p) ? p->gameObject() : nullptr;
    }
    // Dereferences without a check, so the mall must be shown before this is called.
    static StoreController& Store(int layer) { return *FloorStoreOpenMananger::Instance()->GetStoreController(layer); }
    static DataManager& Data() { return DataManager::Instance(); }
};

TEST_F(MallPanels, TheFifthFloorIsRaisedManagedBoostedAndSoldFromThroughItsPanels) {
    StartAndShowTheMall();
    Data().ChangeCash(0, BigNum("1T"));
    Data().ChangeBlueGemsCount(100);
    // Floors are bought from the bottom up, indices 0 to 4, with three seconds for each to open
    // before the next.
    for (int i = 0; i <= kFifth; ++i) {
        FloorStoreOpenMananger::Instance()->GetFloor(i)->OnButtonOpenByCashTaped();
        RunFor(3);
    }
    // The count is 5 while the fifth floor's index is 4.
    ASSERT_EQ(FloorStoreOpenMananger::openLayerCount, 5);
    RunFor(5);

    // The upgrade panel from the store's button: x10 for cash and ten blue gems.
    Tap(Store(kFifth).gameObject(), "LevelUp/Details");
    GameObject* upgrade = Panel(UIPanelType::UIUpgradeFloor);
    ASSERT_NE(upgrade, nullptr);
    // The toggle is set before the tap because it decides how many levels one press of the upgrade
    // button buys.
    upgrade->FindChild("body/toggleGroup/Toggle10")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Tap(upgrade, "body/buttonUpgrade");
    EXPECT_EQ(Store(kFifth).level, 10);
    // 100 gems were granted, and ten levels bought in one press take 10, leaving 90.
    EXPECT_EQ(Data().GetBlueGemsCount(), 90);
    EXPECT_EQ(Data().GetCoinsCount(), 2) << "the level-10 milestone";
    Tap(upgrade, "body/buttonClose");
    RunFor(1);
    EXPECT_EQ(Panel(UIPanelType::UIUpgradeFloor), nullptr);

    // The manager panel from the empty slot: the hire takes the post; its card boosts it.
    Tap(Store(kFifth).gameObject(), "Manager/ManagerSlot");
    GameObject* managers = Panel(UIPanelType::UIStoreManagers);
    ASSERT_NE(managers, nullptr);
    Tap(managers, "body/buttonHire");
    // This handle is taken before the boost yet shows the boost time afterwards, so it refers to
    // the model's manager and is not a snapshot.
    const auto hired = StoreManagerModel::Instance().GetStoreManager(kFifth);
    ASSERT_TRUE(hired);
    Tap(managers, "body/objTopAssignedManager/ManagerInfo/buttonBoost");
    EXPECT_GT(hired->leftBoostTime, 0);
    RunFor(1);
    EXPECT_TRUE(Store(kFifth).managerSlot.figure.Get()->activeSelf()) << "the station shows its manager";

    // A second hire waits; it is sold for half.
    Tap(managers, "body/buttonHire");
    // The post is already taken, so the second hire goes to the unused list, where it is entry 0
    // and can be sold.
    ASSERT_EQ(StoreManagerModel::Instance().GetUnuseStoreManagerCount(), 1);
    // Copied before the sale, because the manager has left the list by the time the price is
    // needed.
    const std::string hiredFor = StoreManagerModel::Instance().GetUnuseStoreManager(0)->hiredCash;
    Data().ChangeCash(0, BigNum(0.0f) - Data().GetCurrentCash());  // so the half shows at full precision
    Tap(managers, "body/objAllInOne/list0/Viewport/Content/ManagerInfo/buttonSell");
    GameObject* dialog = Panel(UIPanelType::UIStoreManagerSell);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog, "body/buttonSell50");
    EXPECT_EQ(StoreManagerModel::Instance().GetUnuseStoreManagerCount(), 0);
    // The wallet was emptied just before, so it now holds the sale alone: a manager hired for 100
    // leaves 50. Comparing strings checks the amount as the player would read it.
    EXPECT_EQ(Data().GetCurrentCash().GetString(), (BigNum(hiredFor) / 2).GetString());
    RunFor(3);

    Restart();
    // Templates are registered again before the game starts, as in SetUp, so that the mall screen
    // can be built.
    MallTemplates::Register();
    StartAndShowTheMall();
    EXPECT_EQ(Store(kFifth).level, 10);
    const auto kept = StoreManagerModel::Instance().GetStoreManager(kFifth);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id, hired->id);
    // The boost may have run out into its freeze by now, so the two times are added; either one
    // left shows that the boost was saved.
    EXPECT_GT(kept->leftBoostTime + kept->leftFreezTime, 0) << "the boost was written";
    EXPECT_EQ(StoreManagerModel::Instance().GetUnuseStoreManagerCount(), 0) << "the sold manager stays sold";
}

} // namespace
