// The chest opening panel and the map's chest widgets that lead to it: what the three cards
// show, when Open and Claim may be tapped, and that every chest pays exactly once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GemEndPos.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/liveops/LevelChestItem.h"
#include "game/liveops/LevelChestModel.h"
#include "game/liveops/StarChestItem.h"
#include "game/liveops/StarChestModel.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "game/liveops/UILevelChestInfo.h"
#include "ChestPanelFixture.h"

namespace {

using engine::GameObject;
using G = GameItem;

class ChestOpenPanelTest : public qvtest::ChestPanelFixture {
protected:
    void SetUp() override {
        ChestPanelFixture::SetUp();
        // Both fields are static and outlive a panel, so a value set by an earlier test would
        // decide what this one opens and records. Type 0 is the level chest and type 1 the star
        // chest.
        UIChestOpenSolitaire::chestType = 0;
        UIChestOpenSolitaire::recordLevelChest = false;
    }
    static void FillStarChest(int index) {
        // The index counts from zero, so 3 means the fourth chest. Both values go straight to the
        // store, without the twenty AddOneStar calls a player would need.
        engine::Prefs::Get().SetInt(StarChestModel::kIndexKey, index);
        engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, StarChestModel::MAX_STARS);
    }
    UIChestOpenSolitaire* OpenChest(int type) {
        // The type has to be set first, because the panel fills its cards for that type as it
        // opens.
        UIChestOpenSolitaire::chestType = type;
        return Open<UIChestOpenSolitaire>(UIPanelType::UIChestOpenSolitaire);
    }
    // From entry to the Claim button: the chest lands, Open, the three cards.
    void OpenAndReveal(UIChestOpenSolitaire& panel) {
        // Open is up 2.0 s after entry and Claim 2.966 s after Open is tapped, so the waits of 2.0
        // and 3.2 s reach both. A tap before its button shows is ignored, and the claim that
        // follows would then pay nothing.
        RunFor(2.0f);
        ASSERT_TRUE(Shows(panel.objButtonOpen));
        panel.OnButtonOpenTaped();
        RunFor(3.2f);
        ASSERT_TRUE(Shows(panel.objButtonClaim));
    }
    static std::array<std::string, 3> Cards(const UIChestOpenSolitaire& panel) {
        // A card is written as its kind's number and the text on screen, plus sign included, so a
        // wrong label fails as well as a wrong kind.
        std::array<std::string, 3> cards;
        for (size_t i = 0; i < 3; ++i)
            cards[i] = std::to_string(static_cast<int>(panel.gameItems[i]->gameItem)) + " " + panel.textItemCounts[i]->text();
        return cards;
    }
    static std::string Card(G kind, int count) { return std::to_string(static_cast<int>(kind)) + " +" + std::to_string(count); }
    static int Boosters(BoosterType type) { return BoosterModel::Instance().GetCount(type); }
    // The scene's coin anchor, as the map has it.
    GemEndPos* Anchor() {
        GameObject* anchor = GameObject::Create("GemEndPos", canvas);
        GameObject* start = GameObject::Create("posStart", anchor);
        // The anchor stays inactive while its component is added and given a start point, so it
        // first becomes active fully wired.
        anchor->SetActive(false);
        auto* end = anchor->AddComponent<GemEndPos>();
        end->posStart = start->ref();
        anchor->SetActive(true);
        return end;
    }
    static int CoinsFlying(const GemEndPos& anchor) {
        int n = 0;
        // The coins in flight are direct children of the anchor, which lets them be counted by
        // name.
        for (const auto& child : anchor.gameObject()->children()) n += child->name() == "Coin" ? 1 : 0;
        return n;
    }
};

TEST_F(ChestOpenPanelTest, ButtonsComeInTurnAndOnlyTheShownOneActs) {
    FillStarChest(0);
    UIChestOpenSolitaire* panel = OpenChest(1);
    ASSERT_NE(panel, nullptr);
    RunFor(1.8f);
    EXPECT_FALSE(Shows(panel->objButtonOpen)) << "the chest is still landing";
    // Neither tap may count yet. If this one did, the cards would already be active when they are
    // checked below.
    panel->OnButtonOpenTaped();
    panel->OnButtonClaimTaped();
    RunFor(0.2f);
    EXPECT_TRUE(Shows(panel->objButtonOpen));
    for (const auto& card : panel->animatorCards) EXPECT_FALSE(card->gameObject()->activeSelf());
    panel->OnButtonOpenTaped();
    // 2.9 s is just short of the 2.966 s Claim needs; the further 0.1 s below brings it to 3.0 and
    // past that point.
    RunFor(2.9f);
    EXPECT_FALSE(Shows(panel->objButtonClaim)) << "Claim grows in 2.966 s after Open";
    panel->OnButtonClaimTaped();
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20) << "a claim before the cards are up pays nothing";
    RunFor(0.1f);
    EXPECT_TRUE(Shows(panel->objButtonClaim));
    for (const auto& card : panel->animatorCards) EXPECT_TRUE(card->gameObject()->activeSelf());
}

TEST_F(ChestOpenPanelTest, TheStarChestPaysAtTheClaimOnceWhileItsCoinsOnlyFly) {
    FillStarChest(3);
    GemEndPos* anchor = Anchor();
    const int before = Coins();
    UIChestOpenSolitaire* panel = OpenChest(1);
    EXPECT_EQ(Cards(*panel), (std::array{Card(G::Coins, 40), Card(G::Add3Cards, 1), Card(G::Coins, 20)}));
    OpenAndReveal(*panel);
    EXPECT_NEAR(panel->purpleChestSA->transform().localScale().x, UIChestOpenSolitaire::kStarChestScale, 1e-4);
    // The second tap comes with no time passed in between, so the panel must refuse it by its own
    // state and cannot rely on having closed.
    panel->OnButtonClaimTaped();
    panel->OnButtonClaimTaped();
    // The 40 and 20 coins are in the balance before a single frame of the flight has run. The
    // flying coins are for show and add nothing when they land.
    EXPECT_EQ(Coins(), before + 60);
    EXPECT_EQ(Boosters(BoosterType::Add3Cards), 1);
    EXPECT_TRUE(Logged("Coins=40") && Logged("Add3Cards=1") && Logged("Coins=20"));
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 4);

    // Half a second is enough for the panel to close but not for the coins to land, so the full
    // number is still under the anchor.
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen(UIPanelType::UIChestOpenSolitaire));
    EXPECT_EQ(CoinsFlying(*anchor), UIChestOpenSolitaire::kCoins);
    // Reopened while the coins fly: the emptied chest has nothing to pay.
    panel = OpenChest(1);
    // Revealing takes 5.2 s in all, in which the first claim's coins finish their flight. The
    // claim after it adds no new ones, since the chest has no stars left.
    OpenAndReveal(*panel);
    panel->OnButtonClaimTaped();
    EXPECT_EQ(CoinsFlying(*anchor), 0) << "every coin landed and went";
    EXPECT_EQ(Coins(), before + 60);
    EXPECT_EQ(Boosters(BoosterType::Add3Cards), 1);
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 4);
}

TEST_F(ChestOpenPanelTest, ADrawnStarChestGrantsWhatItsCardsShowed) {
    // Index 12 lies past the ten fixed chests, so the expected payment cannot be written down and
    // has to be read from the cards.
    FillStarChest(12);
    const int before = Coins();
    UIChestOpenSolitaire* panel = OpenChest(1);
    const std::array<std::string, 3> shown = Cards(*panel);
    // std::stoi accepts the leading plus sign, so a card showing +14 counts as 14.
    const int coins = std::stoi(panel->textItemCounts[0]->text()) + std::stoi(panel->textItemCounts[2]->text());
    const bool wild = panel->gameItems[1]->gameItem == G::Wild;
    OpenAndReveal(*panel);
    EXPECT_EQ(Cards(*panel), shown);
    panel->OnButtonClaimTaped();
    EXPECT_EQ(Coins(), before + coins);
    EXPECT_EQ(Boosters(wild ? BoosterType::Wild : BoosterType::Fireworks), 1);
}

TEST_F(ChestOpenPanelTest, LevelChestsShowAndPayTheCurrentLevelsRow) {
    struct Case {
        int level;
        std::array<std::string, 3> cards;
        int coins;
        BoosterType booster;
    };
    // The coins column adds up the coin cards alone: level 10 pays 60 + 30 = 90, while level 430
    // pays 80, as its third card is a Wild. The booster column is the middle card.
    const Case cases[] = {
        {10, {Card(G::Coins, 60), Card(G::Wild, 1), Card(G::Coins, 30)}, 90, BoosterType::Wild},
        {57, {Card(G::Coins, 80), Card(G::Wild, 1), Card(G::Coins, 35)}, 115, BoosterType::Wild},
        {430, {Card(G::Coins, 80), Card(G::Turnover, 1), Card(G::Wild, 1)}, 80, BoosterType::Turnover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Coins are compared with the case's own sum and not with an earlier balance, so each case
        // must start from an empty purse.
        Fresh();
        LevelDataManager::Instance().SetCurrentLevel(c.level);
        UIChestOpenSolitaire* panel = OpenChest(0);
        EXPECT_EQ(Cards(*panel), c.cards);
        OpenAndReveal(*panel);
        EXPECT_NEAR(panel->blueChestSA->transform().localScale().x, UIChestOpenSolitaire::kLevelChestScale, 1e-4);
        panel->OnButtonClaimTaped();
        panel->OnButtonClaimTaped();
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Boosters(c.booster), 1);
        EXPECT_FALSE(LevelChestModel::Instance().IsOpened(LevelChestModel::ChestOfLevel(c.level)))
            << "a chest not opened from its widget stays offered";
    }
}

TEST_F(ChestOpenPanelTest, ALevelChestClaimedFromItsWidgetIsRecordedAndPaysOnce) {
    LevelDataManager::Instance().SetCurrentLevel(10);
    GameObject* widget = engine::Resources::Instantiate(LevelChestItem::kTemplate, canvas);
    auto* item = widget->GetComponent<LevelChestItem>();
    EXPECT_TRUE(Shows(item->objOpen));
    item->OnButtonChestOpenTaped();
    // The widget's tap has already opened the panel, so it is fetched from the manager and not
    // opened a second time.
    auto* panel = dynamic_cast<UIChestOpenSolitaire*>(UIManager::Instance().GetPanel(UIPanelType::UIChestOpenSolitaire));
    ASSERT_NE(panel, nullptr);
    OpenAndReveal(*panel);
    panel->OnButtonClaimTaped();
    EXPECT_EQ(Coins(), 90);
    EXPECT_TRUE(LevelChestModel::Instance().IsOpened(1));
    // Nothing refreshes the widget by hand here, so it has to react to the opening itself.
    EXPECT_FALSE(Shows(item->objOpen)) << "the widget follows the recorded opening";
    // This gives the claimed panel time to close; otherwise the check below would find it still
    // open and blame the widget's button.
    RunFor(0.5f);

    // The quests' chest of the same level afterwards is not the widget's and records nothing
    // more, but the widget's own button no longer opens anything.
    item->OnButtonChestOpenTaped();
    EXPECT_FALSE(IsOpen(UIPanelType::UIChestOpenSolitaire));
    panel = OpenChest(0);
    OpenAndReveal(*panel);
    panel->OnButtonClaimTaped();
    // The first claim paid 60 + 30 = 90 and this one pays the same row again, which makes 180.
    EXPECT_EQ(Coins(), 180) << "the quests' chest pays on its own";
}

TEST_F(ChestOpenPanelTest, TheLevelChestWidgetOffersOnlyAnUnopenedTenthLevelsChest) {
    struct Case {
        int level;
        bool opened;
        bool openable;
        const char* target;
    };
    const Case cases[] = {{10, false, true, "Level 20"}, {11, false, false, "Level 20"}, {10, true, false, "Level 20"},
                          {20, false, true, "Level 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.opened ? " opened" : ""));
        // The wipe removes the opened mark of the case before, and so must come ahead of setting
        // the level and the mark for this one.
        engine::Prefs::Get().DeleteAll();
        LevelDataManager::Instance().SetCurrentLevel(c.level);
        // The mark is made before the widget exists, so the widget has to read it from the model
        // when it first shows its content.
        if (c.opened) LevelChestModel::Instance().SetOpened(LevelChestModel::ChestOfLevel(c.level));
        auto* item = engine::Resources::Instantiate(LevelChestItem::kTemplate, canvas)->GetComponent<LevelChestItem>();
        EXPECT_EQ(Shows(item->objOpen), c.openable);
        // A time scale of 0 holds the chest's animation still while there is nothing to open.
        EXPECT_EQ(item->saChest->timeScale(), c.openable ? 1.0f : 0.0f);
        EXPECT_EQ(item->textTargetLevel->text(), c.target);
        GameObject::DestroyImmediate(item->gameObject());
    }
    // A tenth level just won: its chest waits on the level-end panel's result page.
    LevelDataManager::Instance().SetCurrentLevel(10);
    GameObject* end = engine::Resources::Instantiate("UIPanel/UIGameEnd", canvas);
    ASSERT_NE(end, nullptr);
    // The argument true includes inactive objects, as the result page need not be showing yet. For
    // the same reason the check below asks activeSelf, which ignores the parents, and not Shows.
    auto* onEnd = end->GetComponentInChildren<LevelChestItem>(true);
    ASSERT_NE(onEnd, nullptr);
    onEnd->RefreshContent();
    EXPECT_TRUE(onEnd->objOpen->activeSelf());

    LevelDataManager::Instance().SetCurrentLevel(25);
    auto* info = Open<UILevelChestInfo>(UIPanelType::UILevelChestInfo);
    EXPECT_EQ(info->textContent->text(), "Reach level 30 to open");
}

TEST_F(ChestOpenPanelTest, TheStarChestWidgetFillsOpensAndStartsAgain) {
    engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, 19);
    GameObject* widget = engine::Resources::Instantiate(StarChestItem::kTemplate, canvas);
    auto* item = widget->GetComponent<StarChestItem>();
    EXPECT_EQ(item->textCurrentMaxStars->text(), "19/20");
    EXPECT_FALSE(Shows(item->objOpen));
    item->OnButtonChestInfoTaped();
    EXPECT_TRUE(IsOpen(UIPanelType::UIStarChestInfo)) << "a chest still filling explains itself";
    UIManager::Instance().ClosePanel();

    // This star goes through the model, so the label must follow from its event alone. The
    // progress bar moves over time and is checked after 0.6 s.
    StarChestModel::Instance().AddOneStar();
    EXPECT_EQ(item->textCurrentMaxStars->text(), "20/20");
    EXPECT_TRUE(Shows(item->objOpen));
    EXPECT_TRUE(item->onlyOneGuide->gameObject()->activeInHierarchy()) << "the arrow shows until the first opening";
    EXPECT_NE(widget->FindChild(StarChestItem::kChestEffect), nullptr);
    RunFor(0.6f);
    EXPECT_NEAR(item->ImageProgress->fillAmount(), 1.0f, 1e-4);

    item->OnButtonChestInfoTaped();
    EXPECT_TRUE(IsOpen(UIPanelType::UIChestOpenSolitaire)) << "a full chest opens from its info button too";
    EXPECT_EQ(UIChestOpenSolitaire::chestType, 1);
    // The opening is remembered in the store, and this mark is what keeps the arrow away when the
    // chest fills again.
    EXPECT_EQ(engine::Prefs::Get().GetInt(StarChestModel::kGuideKey), 1);
    auto* panel = dynamic_cast<UIChestOpenSolitaire*>(UIManager::Instance().GetPanel(UIPanelType::UIChestOpenSolitaire));
    OpenAndReveal(*panel);
    panel->OnButtonClaimTaped();
    EXPECT_EQ(item->textCurrentMaxStars->text(), "0/20");
    EXPECT_FALSE(Shows(item->objOpen));
    RunFor(0.6f);
    EXPECT_NEAR(item->ImageProgress->fillAmount(), 0.0f, 1e-4);

    // Writing the store directly raises no event, so the widget is refreshed by hand to see the
    // full chest.
    engine::Prefs::Get().SetInt(StarChestModel::kStarCountKey, 20);
    item->RefreshContent();
    EXPECT_FALSE(item->onlyOneGuide->gameObject()->activeInHierarchy()) << "never again after the first opening";
}

} // namespace
