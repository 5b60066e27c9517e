/*
 * Drives the booster panel through its tap handlers and checks that coins, item counts, timers,
 * cash and the visible rows stay in step. Each panel test prepares the store first and then calls
 * Open, because the panel is looked at as it stands after its first frame. The last tests cover
 * the row's time text and two small displays outside the panel that follow the offers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ActiveBoosterItem.h"
#include "game/mall/management/BoosterLeftTime.h"
#include "game/mall/management/BoosterTemplate.h"
#include "game/mall/management/UIBooster.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/IdleCash.h"
#include "support/GameFixture.h"

namespace {

using T = BOOSTER_TYPE;
using D = BOOSTER_TIME;

class BoosterPanelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
        TimeManager::CreatTimeManager();
        BoosterTemplate::Register();
        // This value is static and would carry over from an earlier test in the same process.
        IdleCash::idleCash = BigNum(0.0f);
    }
    // The panel gets one frame before it is returned. The cast is unchecked, so the type opened
    // and the type cast to must stay a pair.
    UIBooster& Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIBooster);
        Frames(1);
        return *static_cast<UIBooster*>(UIManager::Instance().GetPanel(UIPanelType::UIBooster));
    }
    static BoosterDataManager& Store() { return BoosterDataManager::Instance(); }
    // A missing text gives a readable mismatch instead of a null dereference.
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text() : "<none>"; }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
};

// The first purchase costs 0 and the next 70, so 100 coins become 30, and the third tap fails
// because 30 is below 70.
TEST_F(BoosterPanelTest, TheFirstOfferIsFreeOnce) {
    DataManager::Instance().ChangeCoinsCount(100);
    UIBooster& p = Open();
    EXPECT_EQ(Shown(p.textCost[0]), "0");
    p.OnButtonBoosterBuyTaped(0);
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 100);
    EXPECT_EQ(Shown(p.textCost[0]), "70");
    p.OnButtonBoosterBuyTaped(0);
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), 30);
    EXPECT_EQ(Store().GetBoosterCount(T::BOOSTER_2X, D::BOOSTER_TIME_1H), 2);
    p.OnButtonBoosterBuyTaped(0);
    EXPECT_EQ(Store().GetBoosterCount(T::BOOSTER_2X, D::BOOSTER_TIME_1H), 2) << "too few coins grant nothing";
}

TEST_F(BoosterPanelTest, UsingASlotTakesTheItemThenRunsItsTimerAndRow) {
    Store().ChangeBooster(T::BOOSTER_10X, 1, D::BOOSTER_TIME_12H);
    UIBooster& p = Open();
    // Slots run in groups of seven lengths per kind: group 3 is 10x and place 5 in it is 12 hours,
    // which gives slot 26.
    const int slot = 7 * 3 + 5;
    EXPECT_TRUE(On(p.inventoryBoosterItems[slot]));
    EXPECT_FALSE(On(p.activeGridViewTransform));
    int raised = 0;
    UIBooster::actionBoosterChanged.Add(&p, [&raised] { ++raised; });
    p.OnButtonUseTaped(slot);
    EXPECT_NEAR(Store().GetBoosterLeftTime(T::BOOSTER_10X), 43200, 1);
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(p.activeBoosters.size(), 1u);
    EXPECT_EQ(p.activeBoosters[0].Get()->textContent.Get()->text(), "10x");
    EXPECT_FALSE(On(p.inventoryBoosterItems[slot]));
    EXPECT_FALSE(On(p.gameObjectNoActive));
    p.OnButtonUseTaped(slot);
    // A second use would have added another 43200 s, far outside the tolerance of one second.
    EXPECT_NEAR(Store().GetBoosterLeftTime(T::BOOSTER_10X), 43200, 1) << "no item, no time";
    EXPECT_EQ(raised, 1);
}

// Payments are fractions of oneDayCash: 864M / 24 = 36M for slot 103, then 864M / 48 = 18M for
// slot 104, which makes 54M.
TEST_F(BoosterPanelTest, InstantCashItemsPayTheirShareOfADayOnceEach) {
    IdleCash::idleCash = BigNum("1K");
    Store().ChangeBooster(T::BOOSTER_CASH30M, 1, D::BOOSTER_TIME_NONE);
    Store().ChangeBooster(T::BOOSTER_CASH1H, 1, D::BOOSTER_TIME_NONE);
    UIBooster& p = Open();
    EXPECT_EQ(p.oneDayCash->GetString(), "864M");
    EXPECT_EQ(Shown(p.textCashItemValues[1]), "5.18B");
    DataManager& data = DataManager::Instance();
    data.ChangeCash(0, BigNum(0.0f) - data.GetCash(0));
    p.OnButtonUseTaped(103);
    EXPECT_EQ(data.GetCash(0).GetString(), "36M");
    p.OnButtonUseTaped(103);
    EXPECT_EQ(data.GetCash(0).GetString(), "36M");
    p.OnButtonUseTaped(104);
    EXPECT_EQ(data.GetCash(0).GetString(), "54M");
}

// At most two units appear, each followed by a space, and units of zero are skipped: 3 days and
// 720 s have no hours, so the minutes take the second place.
TEST_F(BoosterPanelTest, RowTimeText) {
    struct Case { double seconds; const char* text; };
    for (const Case c : {Case{3700, "1h 1m "}, Case{90061, "1d 1h "}, Case{35 * 86400.0, "35d "}, Case{59, "59s "},
                         Case{6 * 86400.0 + 23 * 3600, "6d 23h "}, Case{3 * 86400.0 + 720, "3d 12m "}})
        EXPECT_EQ(ActiveBoosterItem::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(BoosterPanelTest, TheStripAndTheLeftTimeLabelFollowTheOffersAndTimers) {
    auto* strip = WareHouseBoosters::AddTo(engine::GameObject::Create("HUD"), {0, 0});
    auto* label = engine::GameObject::Create("Label")->AddComponent<BoosterLeftTime>();
    // The label switches its own object, so it has to keep refreshing while that object is
    // inactive.
    label->objsLeftTime.emplace_back(label->gameObject());
    Frames(1);
    EXPECT_EQ(WareHouseBoosters::totalTimes, 1);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    engine::Prefs::Get().SetInt("2x_income", 1);
    RunFor(1.1f);
    EXPECT_EQ(WareHouseBoosters::totalTimes, 2);
    EXPECT_EQ(strip->textTotalTimes.Get()->text(), "x2");
    EXPECT_TRUE(label->gameObject()->activeSelf()) << "the offer stands in for a running boost";
    // The total is static; 1 is its value with no boost, restored for the tests that follow.
    WareHouseBoosters::totalTimes = 1;
}

} // namespace
