// The quests and the weekly race as a player meets them: a level whose cleared cards finish
// the current quest, claimed from the quest panel; and the race list after a first win once
// 19 levels are open, with the server time from the configuration reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/FakeHttpClient.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/DateTime.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/ui/Button.h"
#include "game/app/AppTemplates.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/liveops/QuestItem.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTemplates.h"
#include "game/liveops/RaceTemplates.h"
#include "game/liveops/RankItem.h"
#include "game/liveops/UIQuest.h"
#include "game/liveops/UIWeeklyRace.h"
#include "game/liveops/WeeklyRaceModel.h"
#include "LevelPlayFixture.h"

namespace {

// Both tests play one level from the home view and wait for the finish view, then drive the panels
// through UIManager. What the panels show is checked against QuestModel, WeeklyRaceModel and the
// coin balance, which are singletons, so each test sets the state it needs before it calls Play.
class QuestsAndRace : public qvtest::LevelPlayFixture {
protected:
    void SetUp() override {
        AppTemplates::Register();
        QuestTemplates::Register();
        RaceTemplates::Register();
        LevelPlayFixture::SetUp();
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    // False means the finish view did not become current within RunUntil's default limit, so
    // callers assert the result before reading anything the win should have changed.
    bool ReachFinish() {
        return RunUntil([] { return BottomViewsManager::Instance()->currentType == BottomViewType::ViewFinish; });
    }
};

TEST_F(QuestsAndRace, CardsClearedInALevelFinishTheQuestAndItsClaimPaysOnce) {
    StartLevelFromHome();
    // The suit the table holds most of is the quest, all of its cards the goal.
    std::array<int, 4> suits{};
    for (auto& card : SolitaireMatch::Instance()->tableCards) {
        // Kinds outside 0 to 3 are skipped, which also keeps the index inside the array.
        const int kind = static_cast<int>(card->Model()->cardKind);
        if (kind >= 0 && kind < 4) ++suits[static_cast<size_t>(kind)];
    }
    // On a tie max_element gives the first suit: counts of 3, 5, 5, 2 make suit 1 the quest with a
    // goal of 5.
    const int suit = static_cast<int>(std::max_element(suits.begin(), suits.end()) - suits.begin());
    const int goal = suits[static_cast<size_t>(suit)];
    ASSERT_GT(goal, 0);
    // This relies on the four collect types following CollectCardSpade in the order of the card
    // kinds, so suit 2 becomes CollectCardSpade + 2.
    const auto type = static_cast<QuestType>(static_cast<int>(QuestType::CollectCardSpade) + suit);
    QuestModel& quests = QuestModel::Instance();
    quests.SetDefinitions(QuestDefinitions::Of({{0, type, 30, goal, GameItem::Coins, 50}}));
    quests.SetCurrentIndex(5);
    // Running before the first move shows that the later Complete comes from the cards played, not
    // from the set-up.
    EXPECT_EQ(quests.State(), QuestState::Running);

    Play();
    ASSERT_TRUE(ReachFinish());
    // One card of the suit left uncounted would leave the progress below the goal.
    EXPECT_EQ(quests.GetQuestProgress(5), goal);
    ASSERT_EQ(quests.State(), QuestState::Complete);

    // Read after the level, so that coins earned by playing cannot blur the 50 the claim pays.
    const int before = Coins();
    UIManager::Instance().OpenPanel(UIPanelType::UIQuest);
    RunFor(0.5f);
    UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UIQuest);
    ASSERT_NE(panel, nullptr);
    auto* item = panel->GetComponentInChildren<QuestItem>();
    ASSERT_NE(item, nullptr);
    engine::Button* claim = item->buttonClaim.Get();
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->IsInteractable());
    claim->Press();
    // The handler is called directly, past the button, so a disabled button cannot be what stops
    // it. Paying twice would give 100 coins.
    item->OnButtonClaimTaped(); // a second tap before anything redraws
    RunFor(0.5f);
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(quests.CurrentIndex(), 6);
    EXPECT_NE(UIManager::Instance().GetPanel(UIPanelType::UISuccessfulSolitaire), nullptr);
    EXPECT_FALSE(claim->IsInteractable()) << "the next quest has only just begun";
}

TEST_F(QuestsAndRace, AFirstWinAtNineteenOpenLevelsShowsTheRaceWithThePlayersNewScore) {
    // Saturday noon on the phone and by the server.
    engine::DeviceClock::Set(
        std::make_shared<engine::FakeDeviceClock>(DateTime::FromParts(2026, 1, 3, 12, 0, 0)->ticks()));
    engine::HttpSettings::SetServer("http://game.test");
    // The reply's first field, up to the first star, is the server time, the same noon as the
    // phone's clock. It is scripted before the level start because the network time must already
    // be ready right after it.
    engine::Http::InstallFake().ScriptText(std::string(TimeManager::kConfigPath), "2026-1-3 12:00:00*unused*rate*piggy#a#b");
    StartLevelFromHome();
    ASSERT_TRUE(TimeManager::Instance()->isNetworkTimeReady);
    // Set before Play, so that the win is counted with 19 levels open.
    LevelDataManager::Instance().SetOpenLevelsCount(19);
    Play();
    ASSERT_TRUE(ReachFinish());
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetPanel(UIPanelType::UIPassedFirst) != nullptr; }));
    EXPECT_EQ(WeeklyRaceModel::Instance().GetUserPassedLevelThisWeek(), 1);
    // The player closes each panel of the finish queue until the race shows.
    auto raceShows = [] {
        UIBasePanel* race = UIManager::Instance().GetPanel(UIPanelType::UIWeeklyRace);
        return race && UIManager::IsShowing(race);
    };
    for (int step = 0; step < 5 && !raceShows(); ++step) {
        RunFor(0.5f);
        const std::vector<UIBasePanel*> open = UIManager::Instance().OpenPanels();
        // An empty list means the queue ended without the race; stopping here also keeps back()
        // off an empty vector.
        ASSERT_FALSE(open.empty());
        open.back()->OnCloseButtonTaped();
        RunFor(0.5f);
    }
    ASSERT_TRUE(raceShows());
    auto* race = static_cast<UIWeeklyRace*>(UIManager::Instance().GetPanel(UIPanelType::UIWeeklyRace));
    EXPECT_EQ(WeeklyRaceModel::Instance().userIndex, 24) << "1 level ties the last opponent at noon and goes above";
    RankItem* own = race->userItemInScroll.Get();
    ASSERT_NE(own, nullptr);
    // The index counts from 0 and the shown rank from 1, so index 24 reads as 25.
    EXPECT_EQ(own->textRank->text(), "25");
    EXPECT_EQ(own->textLevelPassed->text(), "1");
    EXPECT_EQ(race->rankItems[0]->textLevelPassed->text(), "116");
}

} // namespace
