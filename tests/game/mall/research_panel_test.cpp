/*
 * Drives the research panel through its button handlers and checks what it shows against the
 * research model. A test prepares gears and levels, opens the panel, selects an item by tapping
 * it, and then taps the shared bottom button, which opens or raises the selected item. Handlers
 * are also called while their button is hidden or disabled, since they must refuse by themselves.
 * A locked panel first sells access for cash and keeps its cover until the unlock animation has
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"
#include "game/mall/management/ResearchItem.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/ResearchTemplate.h"
#include "game/mall/management/UIResearch.h"
#include "support/GameFixture.h"

namespace {

class ResearchPanelTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::Instance();
        // The template has to be registered before the first OpenPanel call.
        ResearchTemplate::Register();
    }
    // Opens the panel and runs one frame, so what a test puts into the model beforehand is on
    // display when this returns. Later changes made behind the panel's back need RefreshContent.
    UIResearch& Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIResearch);
        Frames(1);
        return *static_cast<UIResearch*>(UIManager::Instance().GetPanel(UIPanelType::UIResearch));
    }
    static ResearchModel& Model() { return ResearchModel::Instance(); }
    // A reference that is not set counts as off, so a missing object fails an expectation instead
    // of crashing the test.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text() : "<none>"; }
    // Tree 0 is green, 1 is blue and any other number falls to red. The index is not checked, so
    // callers must stay within the tree's item count.
    static ResearchItem& Item(UIResearch& p, int tree, int i) {
        auto& items = tree == 0 ? p.greenItems : tree == 1 ? p.blueItems : p.redItems;
        return *items[static_cast<size_t>(i)].Get();
    }
    static void Unlocked() { Model().SetResearchUnlocked(); }
};

TEST_F(ResearchPanelTest, TheTemplateHoldsEachTreesItemsInOrder) {
    UIResearch& p = Open();
    ASSERT_EQ(p.greenItems.size(), 18u);
    ASSERT_EQ(p.blueItems.size(), 12u);
    ASSERT_EQ(p.redItems.size(), 18u);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < ResearchModel::ItemCount(t); ++i) {
            // Each item carries its own tree and index. They must match its place in the list, or
            // a tap would act on another item's level and gears.
            EXPECT_EQ(Item(p, t, i).type, t);
            EXPECT_EQ(Item(p, t, i).index, i);
        }
}

TEST_F(ResearchPanelTest, TheLockSellsResearchOnceForExactlyItsPrice) {
    UIResearch& p = Open();
    EXPECT_TRUE(On(p.objLock));
    EXPECT_EQ(p.textLockOpenCash.Get()->color().g, 0) << "unaffordable shows red";
    // The button is disabled, yet the handler is called directly below and has to check the wallet
    // itself.
    EXPECT_FALSE(p.buttonLockUnlock.Get()->interactable());
    EXPECT_EQ(p.skeletonGraphicLock.Get()->CurrentAnimation(0), "lock");
    p.OnButtonUnlockTaped();
    EXPECT_FALSE(Model().IsResearchUnlocked()) << "a tap that reaches the handler anyway does nothing";

    DataManager& data = DataManager::Instance();
    // Adding the difference brings the wallet to exactly 3ab, whatever it held before.
    data.ChangeCash(0, BigNum("3ab") - data.GetCash(0));
    p.RefreshContent();
    EXPECT_EQ(p.skeletonGraphicLock.Get()->CurrentAnimation(0), "ready");
    p.OnButtonUnlockTaped();
    // The second tap finds research already unlocked and must not pay again. One charge of 2.8ab
    // takes 3ab down to the 200aa checked below.
    p.OnButtonUnlockTaped();
    EXPECT_TRUE(Model().IsResearchUnlocked());
    EXPECT_EQ(data.GetCash(0).GetString(), "200aa") << "charged once";
    EXPECT_EQ(p.skeletonGraphicLock.Get()->CurrentAnimation(0), "unlock");
    EXPECT_TRUE(On(p.objLock));
    // The model is unlocked at once, but the cover stays active while the animation plays and is
    // gone after 1.1 seconds.
    RunFor(1.1f);
    EXPECT_FALSE(On(p.objLock));
}

TEST_F(ResearchPanelTest, OnlyTheTreesNextItemOffersItsOpening) {
    Unlocked();
    Model().ChangeResearchGear(ResearchType::Red, 25);
    UIResearch& p = Open();
    EXPECT_TRUE(On(Item(p, 2, 0).objCurrentOpen));
    EXPECT_FALSE(On(Item(p, 2, 1).objCurrentOpen));
    EXPECT_FALSE(On(p.objBottomInfo)) << "nothing selected";
    // With nothing selected the handler has no item to act on and must return without spending.
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Red), 25) << "no selection, no action";

    p.OnButtonItemTaped(&Item(p, 2, 1));
    EXPECT_TRUE(On(p.objBottomInfo));
    EXPECT_EQ(TextOf(p.textBottomButtonText), MultiLanguage::GetLanguageStringById(53));
    EXPECT_FALSE(On(p.objBottomButton));
    // There are gears enough for an opening, so only the order of the tree stops this one.
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(Model().GetUpgradeItemLevel(2, 1), 0) << "a hidden button opens nothing";
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Red), 25);

    p.OnButtonItemTaped(&Item(p, 2, 0));
    EXPECT_TRUE(On(p.objBottomButton));
    // Opening costs 10 of the 25 gears. Item 0 stays selected, so the bottom area switches to its
    // level-up text and next value, and the offer moves on to item 1.
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(Model().GetUpgradeItemLevel(2, 0), 1);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Red), 15);
    EXPECT_TRUE(On(Item(p, 2, 1).objCurrentOpen));
    EXPECT_EQ(TextOf(p.textBottomButtonText), MultiLanguage::GetLanguageStringById(246));
    EXPECT_TRUE(On(p.objBottomNext));
}

TEST_F(ResearchPanelTest, BottomAreaByLevel) {
    Unlocked();
    Model().ChangeResearchGear(ResearchType::Green, 100);
    // Lifts item 3 to level 9 directly, which costs no gears and ignores that items 0 to 2 are
    // still closed.
    for (int l = 0; l < 9; ++l) Model().UpgradeItemLevel(0, 3);
    UIResearch& p = Open();
    p.OnButtonItemTaped(&Item(p, 0, 0));
    EXPECT_EQ(TextOf(p.textBottomGearCount), "10");
    EXPECT_NE(TextOf(p.textBottomContent).find(" 40% "), std::string::npos) << "an unopened item shows level 1";
    // An unopened item already shows the value of level 1, so there is no separate next value to
    // show.
    EXPECT_FALSE(On(p.objBottomNext));

    p.OnButtonItemTaped(&Item(p, 0, 3));
    EXPECT_TRUE(On(p.objBottomButton));
    EXPECT_EQ(TextOf(p.textBottomGearCount), "10");
    // Level 9 still has a next level, and this is the percentage it will reach.
    EXPECT_EQ(TextOf(p.textBottomNextPer), " 82.5%");
    EXPECT_FALSE(On(Item(p, 0, 3).objUpgradeArrow)) << "no arrow from level 9";
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(Model().GetUpgradeItemLevel(0, 3), 10);
    EXPECT_FALSE(On(p.objBottomButton));
    EXPECT_FALSE(On(p.objBottomNext));
    // The first tap paid 10 gears for level 10. At the last level the second one must do nothing,
    // which leaves 90.
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(Model().GetUpgradeItemLevel(0, 3), 10);
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Green), 90);

    p.OnButtonUnselectTaped();
    EXPECT_FALSE(On(p.objBottomInfo));
}

TEST_F(ResearchPanelTest, TooFewGearsShowTheToastAndKeepThem) {
    Unlocked();
    // One gear short of the opening price of 10, which is the closest a refusal can get.
    Model().ChangeResearchGear(ResearchType::Blue, 9);
    UIResearch& p = Open();
    p.OnButtonItemTaped(&Item(p, 1, 0));
    p.OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(UITips::contentString, MultiLanguage::GetLanguageStringById(261));
    EXPECT_EQ(Model().GetResearchGearCount(ResearchType::Blue), 9);
    EXPECT_EQ(Model().GetUpgradeItemLevel(1, 0), 0);
}

TEST_F(ResearchPanelTest, Descriptions) {
    auto t = [](int id) { return MultiLanguage::GetLanguageStringById(id); };
    // The percentage is printed without needless decimals, 48.5 but 20, between language texts
    // chosen by item. Spaces belong to the result: blue item 9 ends in one and blue item 3 does
    // not. Item 12 of green or red has no text and gives an empty string.
    EXPECT_EQ(UIResearch::GetGreenItemContentString(2, 48.5f), t(210) + " 48.5% " + t(220));
    EXPECT_EQ(UIResearch::GetBlueItemContentString(3, 20), t(227) + " 20%");
    EXPECT_EQ(UIResearch::GetBlueItemContentString(9, 20), t(227) + " 20% ");
    EXPECT_EQ(UIResearch::GetBlueItemContentString(11, 40), t(230) + " 40% " + t(231));
    EXPECT_EQ(UIResearch::GetRedItemContentString(10, 15), t(243) + " 15% " + t(244));
    EXPECT_EQ(UIResearch::GetRedItemContentString(12, 15), "");
    EXPECT_EQ(UIResearch::GetGreenItemContentString(12, 40), "");
}

} // namespace
