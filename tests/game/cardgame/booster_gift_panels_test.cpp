// The panels that hand boosters out: the unlock panel of a newly opened booster with its free
// gift, the rate-us gift of three jokers and the retry video's random pre-level booster.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/cardgame/progression/InventoryBoosterItem.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/cardgame/progression/UIBoosterReceived.h"
#include "game/cardgame/progression/UIBoosterUnlock.h"
#include "game/cardgame/progression/UIRetryBooster.h"
#include "game/liveops/QuestModel.h"
#include "support/GameScenesFixture.h"

namespace {

using B = BoosterType;
using engine::GameObject;

// Opens the real panels inside the game scene and taps their buttons through the handlers. What a
// panel did is then read from the booster model, the panel manager and the scripted host, which
// keeps the codes sent to it.
class BoosterGiftPanelsTest : public qvtest::GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        ProgressionTemplates::Register();
        engine::SceneManager::Get().LoadScene(GameScenes::kGame);
        Frames(2);
        qorvane::Game::SetHost(host);
    }
    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        // The cast gives null for a missing panel and for one of another class, so one null check
        // covers both.
        return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    // The icons of an item view that show.
    static std::vector<int> Shown(const GameItems& items) {
        // Indices come out in ascending order, so comparing with a one-element list also proves
        // that the other icons are hidden.
        std::vector<int> shown;
        for (size_t i = 0; i < items.objItems.size(); ++i)
            if (items.objItems[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    static bool IsOpen(UIPanelType kind) {
        // A panel counts as open only if it is listed in OpenPanels; getting a pointer from
        // GetPanel is not taken as proof.
        for (UIBasePanel* p : UIManager::Instance().OpenPanels())
            if (p == UIManager::Instance().GetPanel(kind)) return true;
        return false;
    }

    std::shared_ptr<engine::ScriptedHost> host = std::make_shared<engine::ScriptedHost>();
};

TEST_F(BoosterGiftPanelsTest, UnlockPanelsComeHighestBoosterFirstOncePerBoosterAsLevelsOpen) {
    struct Case {
        int open;
        std::vector<B> panels; // in the order they fall due
    };
    // The order follows the booster's number, not its unlock level. With 9 open levels Wild,
    // unlocked by level 6, comes ahead of Add3Cards, unlocked by level 8.
    const Case cases[] = {
        {2, {}},
        {4, {B::Turnover}},
        {9, {B::Wild, B::Add3Cards, B::Turnover}},
        {20, {B::Fireworks, B::Wild, B::AddJoker, B::Add3Cards, B::Turnover}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open levels");
        // Forgets which panels the previous case showed. Otherwise Turnover, shown with 4 open
        // levels, would not fall due again with 9.
        engine::Prefs::Get().DeleteAll();
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        std::vector<B> shown;
        // -1 means that no panel is due. The limit of 8 ends the loop should a shown panel keep
        // falling due; the longest expected list has 5.
        for (int due; (due = BoosterModel::Instance().GetNewBooster()) != -1 && shown.size() < 8;) {
            UIBoosterUnlock::boosterType = static_cast<B>(due);
            auto* panel = Open<UIBoosterUnlock>(UIPanelType::UIBoosterUnlock);
            ASSERT_NE(panel, nullptr);
            shown.push_back(UIBoosterUnlock::boosterType);
            panel->OnCloseAnimationFinshied(); // closed without collecting: the panel still counts
        }
        EXPECT_EQ(shown, c.panels);
        for (B b : c.panels) EXPECT_EQ(BoosterModel::Instance().GetCount(b), 0) << "no gift without collecting";
    }
}

TEST_F(BoosterGiftPanelsTest, CollectingAnUnlockPanelPaysTheBoostersFreeCount) {
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    struct Case {
        B booster;
        const char* name;
        int gift;
    };
    const Case cases[] = {{B::Turnover, "Turnover", 3}, {B::Add3Cards, "Add 3 cards", 3}, {B::AddJoker, "Add a Joker", 3},
                          {B::Wild, "Wild Card", 2},    {B::Fireworks, "Fireworks", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel takes its booster from this static field, so it has to be set before Open.
        UIBoosterUnlock::boosterType = c.booster;
        auto* panel = Open<UIBoosterUnlock>(UIPanelType::UIBoosterUnlock);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->textName->text(), c.name);
        ASSERT_NE(panel->gameItems.Get(), nullptr);
        // Booster icons start at index 4 of the item view: Wild, number 3, must show icon 7 and no
        // other.
        EXPECT_EQ(Shown(*panel->gameItems), std::vector<int>{static_cast<int>(c.booster) + 4});
        // False here means that the panel is no longer due, not that it was never shown. A booster
        // whose level is not won yet gives false too.
        EXPECT_FALSE(BoosterModel::Instance().HasNewShowed(c.booster)) << "shown from the moment it opens";
        panel->OnButtonCollectTaped();
        // Leaves time for the panel to close before IsOpen looks.
        RunFor(0.5f);
        EXPECT_FALSE(IsOpen(UIPanelType::UIBoosterUnlock));
        EXPECT_EQ(BoosterModel::Instance().GetCount(c.booster), c.gift);
        EXPECT_TRUE(BoosterModel::Instance().IsBoosterNewAdded(c.booster));
    }
}

TEST_F(BoosterGiftPanelsTest, TheRateUsGiftIsThreeJokersOnOpeningOnceFromLevelThirtyThree) {
    LevelDataManager::Instance().SetOpenLevelsCount(32);
    EXPECT_FALSE(UIBoosterReceived::IsValid());
    LevelDataManager::Instance().SetOpenLevelsCount(33);
    EXPECT_TRUE(UIBoosterReceived::IsValid());
    auto* panel = Open<UIBoosterReceived>(UIPanelType::UIBoosterReceived);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(BoosterModel::Instance().GetCount(B::AddJoker), 3) << "given as it opens";
    EXPECT_FALSE(UIBoosterReceived::IsValid());
    panel->OnCloseAnimationFinshied(); // closed without rating
    EXPECT_EQ(BoosterModel::Instance().GetCount(B::AddJoker), 3);
    // Closing the panel keeps the three jokers but sends the host nothing; only the rate button
    // does.
    EXPECT_TRUE(host->codes.empty());

    // Clears the stored mark of the gift, so the next opening counts as a first one and the rate
    // button can be tried.
    engine::Prefs::Get().SetInt(UIBoosterReceived::kGivenKey, 0);
    panel = Open<UIBoosterReceived>(UIPanelType::UIBoosterReceived);
    panel->OnButtonRateTaped();
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_GOTO_RATE});
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen(UIPanelType::UIBoosterReceived));
}

TEST_F(BoosterGiftPanelsTest, TheRetryVideosBoosterIsAPreLevelOneThatStartsTheLevel) {
    std::vector<int> drawn;
    for (int i = 0; i < 12; ++i) {
        auto* panel = Open<UIRetryBooster>(UIPanelType::UIRetryBooster);
        ASSERT_NE(panel, nullptr);
        drawn.push_back(UIRetryBooster::boosterType);
        // This boosterType is already an icon index, with no 4 to add as on the unlock panel. By
        // that offset the range 4 to 6 checked below stands for boosters 0 to 2: Turnover,
        // Add3Cards and AddJoker.
        EXPECT_EQ(Shown(*panel->items), std::vector<int>{UIRetryBooster::boosterType});
        panel->OnCloseAnimationFinshied();
    }
    for (int type : drawn) {
        EXPECT_GE(type, 4);
        EXPECT_LE(type, 6);
    }
    // Twelve equal draws would fail this by chance. If the three boosters are equally likely, that
    // happens 3 times in 3^12, or once in 177147 runs.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), 12) << "the booster is drawn, not fixed";

    // Serves as a counter: progress on a play-games quest reaches 1 when OK really starts a level.
    QuestModel::Instance().SetDefinitions(QuestDefinitions::Of({{0, QuestType::PlayGames, 60, 1000, GameItem::Coins, 1}}));
    auto* panel = Open<UIRetryBooster>(UIPanelType::UIRetryBooster);
    panel->OnButtonOkTaped();
    EXPECT_FALSE(IsOpen(UIPanelType::UIRetryBooster)) << "closed at once";
    EXPECT_EQ(QuestModel::Instance().CurrentProgress(), 1) << "a level started";
    EXPECT_EQ(BottomViewsManager::Instance()->NextType, BottomViewType::ViewSolitaireMatch);
}

TEST_F(BoosterGiftPanelsTest, TheInventoryShowsWhatIsHeldAndReadsTheNewBoosterNotices) {
    LevelDataManager::Instance().SetOpenLevelsCount(2);
    // SetUp has loaded this scene already; loading it again sets the Inventory button up under the
    // new level count.
    engine::SceneManager::Get().LoadScene(GameScenes::kGame);
    Frames(2);
    GameObject* holder = GameObject::Find("BottomViews/ViewIdleLumvo/ScrollLevelMap/Inventory");
    ASSERT_NE(holder, nullptr);
    GameObject* button = holder->FindChild("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf()) << "hidden with two open levels";

    LevelDataManager::Instance().SetOpenLevelsCount(10);
    // Passing false makes this a plain grant, so it lights no dot. The unlimited time added
    // further down does count as received.
    BoosterModel::Instance().ChangeCount(B::Wild, 4, false);
    engine::SceneManager::Get().LoadScene(GameScenes::kGame);
    Frames(2);
    // Looked up again after the load, since the earlier pointer belongs to the scene before it.
    button = GameObject::Find("BottomViews/ViewIdleLumvo/ScrollLevelMap/Inventory/Button");
    ASSERT_TRUE(button && button->activeSelf());
    GameObject* dot = button->FindChild("Tips");
    EXPECT_FALSE(dot->activeSelf());
    BoosterModel::Instance().AddUnlimitedTime(B::Turnover, 3600);
    EXPECT_TRUE(dot->activeSelf()) << "a received booster lights the dot";

    // Drops earlier sounds, so the count of new_item plays below covers the press alone.
    audio->ClearLog();
    button->GetComponent<engine::Button>()->Press();
    Frames(1);
    EXPECT_FALSE(dot->activeSelf());
    ASSERT_TRUE(IsOpen(UIPanelType::UIInventory));
    int newItem = 0;
    for (const auto& play : audio->Plays()) newItem += play.clip == "new_item";
    EXPECT_EQ(newItem, 1);
    GameObject* panel = UIManager::Instance().GetPanel(UIPanelType::UIInventory)->gameObject();
    auto cell = [&](const char* name) { return panel->FindChild(std::string("body/") + name); };
    EXPECT_EQ(cell("BoosterWild")->GetComponentInChildren<engine::Text>()->text(), "4");
    // Turnover was given time but no pieces, so a plain count would read 0. The test rules that
    // out without fixing how the time is written.
    EXPECT_NE(cell("BoosterTurnover")->GetComponentInChildren<engine::Text>()->text(), "0") << "the unlimited time shows";
    EXPECT_TRUE(cell("BoosterTurnover")->FindChild(InventoryBoosterItem::kNewItemEffect)) << "received: it sparkles";
    EXPECT_FALSE(cell("BoosterWild")->FindChild(InventoryBoosterItem::kNewItemEffect));
    // With 10 levels open Fireworks is still locked, while Wild, unlocked by level 6, is not.
    EXPECT_TRUE(cell("BoosterFireworks")->FindChild("Lock")->activeSelf()) << "Fireworks opens after level 16";
    EXPECT_FALSE(cell("BoosterWild")->FindChild("Lock")->activeSelf());
    // The sparkle ends by itself while the panel stays open.
    RunFor(3.1f);
    EXPECT_FALSE(cell("BoosterTurnover")->FindChild(InventoryBoosterItem::kNewItemEffect));

    // The dot went out at the press; the stored mark is checked once the panel has closed.
    UIManager::Instance().GetPanel(UIPanelType::UIInventory)->OnCloseAnimationFinshied();
    EXPECT_FALSE(BoosterModel::Instance().IsBoosterNewAdded(B::Turnover)) << "looked at";
}

} // namespace
