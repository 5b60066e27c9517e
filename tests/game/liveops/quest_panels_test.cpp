/*
 * Drives the quest panel, its two win counters and the map badge through their public handlers,
 * then reads back texts, button states, coins and opened panels. The quest and counter models are
 * singletons that both the tests and the widgets use, so a test changes a model and then looks at
 * the widget. Time comes from a fake device clock, and a change of quest state shows after frames
 * have run or after a direct refresh call. Templates have to be registered before the panels built
 * from them can open, which one test uses to check a tap while the chest panels are still absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/liveops/ChestTemplates.h"
#include "game/liveops/ItemQuestMap.h"
#include "game/liveops/QuestItem.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestPassLevels.h"
#include "game/liveops/QuestPassLevelsModel.h"
#include "game/liveops/QuestTemplates.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "support/GameFixture.h"

namespace {

using K = UIPanelType;

UIManager& Panels() { return UIManager::Instance(); }

// The quest panel over the panel root, on a device clock that moves only when told.
class QuestPanelTest : public qvtest::GameFixture {
protected:
    // The base fixture goes first, then the fake clock replaces the device clock before the quests
    // are defined, so their time limits are measured on a clock the test controls.
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(clock);
        AppTemplates::Register();
        ProgressionTemplates::Register();
        QuestTemplates::Register();
        UIRootView::Create();
        // Five jacks in ten minutes for 50 coins, then three games in two hours.
        Quests().SetDefinitions(QuestDefinitions::Of({{0, QuestType::CollectCardJ, 10, 5, GameItem::Coins, 50},
                                                      {0, QuestType::PlayGames, 120, 3, GameItem::Undo, 2}}));
    }
    static QuestModel& Quests() { return QuestModel::Instance(); }
    // A frame runs between opening and looking up, so the widget has had an update before its
    // texts are read. The reference points into the open panel and is good for as long as that
    // panel exists.
    QuestItem& Open() {
        Panels().OpenPanel(K::UIQuest);
        Frames(1);
        UIBasePanel* panel = Panels().GetPanel(K::UIQuest);
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponentInChildren<QuestItem>();
    }
    // An unset reference counts as hidden. This reads the object's own flag, so a hidden parent
    // does not make it false.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
    // The marker text turns an unset reference into a readable mismatch instead of a null access.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.Get() ? t->text() : "<none>"; }
    // The argument moves the device clock alone; the second of frames that follows lets the widget
    // pick up the new state. Tick(0) therefore refreshes without using up any quest time.
    void Tick(double seconds) {
        clock->Advance(seconds);
        RunFor(1.0f);
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(QuestPanelTest, TheWidgetFollowsTheQuestFromRunningToClaimableToTimeUp) {
    QuestItem& item = Open();
    EXPECT_EQ(TextOf(item.TextGoal), "Clear 5 J cards from game table");
    EXPECT_EQ(TextOf(item.textRewardCount), "X50");
    EXPECT_EQ(TextOf(item.textProgress), "0/5");
    EXPECT_EQ(TextOf(item.textLeftTime), "00:10:00");
    EXPECT_FALSE(item.buttonClaim->IsInteractable());
    EXPECT_FALSE(Shown(item.objRightTimeUp));

    // Seven jacks against a goal of five: the text is capped to 5/5 and the fill to 1.
    Quests().NotifyQuestNewProgress(QuestType::CollectCardJ, 7);
    Tick(0);
    EXPECT_EQ(TextOf(item.textProgress), "5/5") << "progress past the goal shows as the goal";
    EXPECT_FLOAT_EQ(item.imageFill->fillAmount(), 1);
    EXPECT_TRUE(Shown(item.objRightNormalComplete));
    EXPECT_TRUE(item.buttonClaim->IsInteractable());

    // 600 s is exactly the quest's ten minutes, so the limit itself already counts as time up,
    // even with the goal reached.
    Tick(600);
    EXPECT_TRUE(Shown(item.objRightTimeUp)) << "a reached goal no longer counts once the time is up";
    EXPECT_TRUE(Shown(item.objLeftClock));
    EXPECT_FALSE(Shown(item.objRightNormal));
    const int coins = DataManager::Instance().GetCoinsCount();
    item.OnButtonClaimTaped();
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), coins);
    // No frame runs after the dismiss, so the handler itself must put the next quest on the
    // widget. Its 120 minutes read as 02:00:00.
    item.OnButtonDismissTaped();
    EXPECT_EQ(Quests().CurrentIndex(), 1);
    EXPECT_EQ(TextOf(item.TextGoal), "Play 3 games");
    EXPECT_EQ(TextOf(item.textLeftTime), "02:00:00");
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), coins) << "a dismiss grants nothing";
}

TEST_F(QuestPanelTest, AClaimGrantsTheRewardOnceAndNamesIt) {
    QuestItem& item = Open();
    Quests().ChangeQuestProgress(0, 5);
    // One second short of the 600 s limit, the latest whole second at which the claim still
    // counts.
    Tick(599);
    const int coins = DataManager::Instance().GetCoinsCount();
    item.OnButtonClaimTaped();
    // The second tap lands after the quest has already moved on. It must neither pay again nor
    // skip a quest: coins rise by 50 once and the goal text still belongs to the second quest.
    item.OnButtonClaimTaped();
    EXPECT_EQ(DataManager::Instance().GetCoinsCount(), coins + 50);
    EXPECT_EQ(UISuccessfulSolitaire::title, "You have got");
    EXPECT_EQ(UISuccessfulSolitaire::content, "50 coins");
    EXPECT_EQ(UISuccessfulSolitaire::type, UISuccessfulSolitaireType::Coins);
    EXPECT_EQ(TextOf(item.TextGoal), "Play 3 games") << "the next quest shows at once";
}

TEST_F(QuestPanelTest, GoalTextsNameEveryKind) {
    struct Case {
        QuestType type;
        const char* text;
    };
    const Case cases[] = {{QuestType::CollectCardA, "Clear 4 A cards from game table"},
                          {QuestType::CollectCardHeart, "Clear 4 Heart cards from game table"},
                          {QuestType::CollectCardDiamond, "Clear 4 Diamond cards from game table"},
                          {QuestType::WinGames, "Win 4 games"},
                          {QuestType::EarnPoints, "Earn 4 points"}};
    // The text is built from the quest's type and required count alone, so no panel is opened and
    // the other fields keep their defaults.
    for (const Case& c : cases) {
        Quest q;
        q.type = c.type;
        q.requireCount = 4;
        EXPECT_EQ(QuestItem::GoalText(q), c.text);
    }
}

TEST_F(QuestPanelTest, ACounterOpensItsChestOnlyWhenFullAndTheMapBadgeCalls) {
    // The badge lives on the map and not in the quest panel, so it is built on its own under a
    // plain parent object.
    engine::GameObject* map = engine::Resources::Instantiate(ItemQuestMap::kTemplate, engine::GameObject::Create("Home"));
    ASSERT_NE(map, nullptr);
    ItemQuestMap* button = map->GetComponent<ItemQuestMap>();
    EXPECT_FALSE(Shown(button->objTips));

    QuestPassLevelsModel& wins = QuestPassLevelsModel::Instance();
    // One counter stands past its goal of 3 and the other short of its goal of 10, so a full and
    // an unfilled counter are seen side by side. The full one shows 3/3, not 4/3.
    wins.SetPassLevels3(4);
    wins.SetPassLevels10(2);
    Open();
    UIBasePanel* panel = Panels().GetPanel(K::UIQuest);
    QuestPassLevels* three = nullptr;
    QuestPassLevels* ten = nullptr;
    // Counters are told apart by their goal, not by their order in the panel. The assertion after
    // the loop stops the test before a missing one is used.
    for (QuestPassLevels* c : panel->gameObject()->GetComponentsInChildren<QuestPassLevels>())
        (c->passLevels == 3 ? three : ten) = c;
    ASSERT_TRUE(three && ten);
    EXPECT_EQ(TextOf(three->textProgrees), "3/3");
    EXPECT_TRUE(three->buttonCollect->IsInteractable());
    EXPECT_EQ(TextOf(ten->textProgrees), "2/10");
    EXPECT_FALSE(ten->buttonCollect->IsInteractable());
    // Calling the handler directly goes past the disabled button, so this checks that the handler
    // tests the counter by itself.
    ten->OnButtonCollectTaped();
    EXPECT_EQ(wins.PassLevels10(), 2) << "a counter short of its goal opens nothing";
    EXPECT_FALSE(Panels().GetPanel(K::UIChestOpenSolitaire));

    // With the chests' panels there, a full counter opens its chest and empties, once.
    ChestTemplates::Register();
    // Set to a value other than the expected 0, so that the check below proves the tap wrote the
    // chest type.
    UIChestOpenSolitaire::chestType = 1;
    wins.SetPassLevels10(12);
    ten->OnButtonCollectTaped();
    // After the first tap the counter is at 0, so the second finds it short of its goal and
    // changes nothing.
    ten->OnButtonCollectTaped();
    EXPECT_EQ(wins.PassLevels10(), 0) << "wins past the goal are not carried";
    EXPECT_EQ(UIChestOpenSolitaire::chestType, 0) << "a level chest";
    EXPECT_NE(Panels().GetPanel(K::UIChestOpenSolitaire), nullptr);
    // This counter still holds the 4 set at the start. It uses a handler of its own and opens the
    // treasure box instead of the level chest.
    three->OnButtonCollect3LevelsTaped();
    EXPECT_EQ(wins.PassLevels3(), 0);
    EXPECT_NE(Panels().GetPanel(K::UIGemsTreasueBox), nullptr);
    wins.SetPassLevels3(3);

    // The badge is refreshed by hand after each change, since no frames run here.
    button->RefreshContent();
    EXPECT_TRUE(Shown(button->objTips)) << "the 3-win chest is ready";
    wins.SetPassLevels3(0);
    button->RefreshContent();
    EXPECT_FALSE(Shown(button->objTips));
    // The clock has not moved until now, so 601 s puts the first quest past its 600 s limit. Both
    // counters are at 0, which leaves the quest as the one reason for the badge.
    clock->Advance(601);
    button->RefreshContent();
    EXPECT_TRUE(Shown(button->objTips)) << "the quest's time is up";
}

} // namespace
