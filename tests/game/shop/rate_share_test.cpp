// Rate-us and share: the answers and the milestones, the rate button's showing, the pop-up's
// two answers and where its close leads, and the share reward at its levels.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/ItemRateModel.h"
#include "game/shop/RateItem.h"
#include "game/shop/ShareButton.h"
#include "game/shop/UIRateUs.h"

namespace {

using engine::GameObject;

// Sets levels and answers directly in the stored data, so each test can start at the point it
// needs.
class RateShareTest : public qvtest::ShopFixture {
protected:
    static void CurrentLevel(int level) { LevelDataManager::Instance().SetCurrentLevel(level); }
    static void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
    // Writes the counts under the model's own keys without going through its tap methods, so no
    // change is raised and no button reacts yet.
    static void Answers(int good, int bad) {
        engine::Prefs::Get().SetInt(ItemRateModel::kGoodKey, good);
        engine::Prefs::Get().SetInt(ItemRateModel::kBadKey, bad);
    }
    // The component decides in being added whether its object shows, so callers can read
    // activeSelf at once, without running a frame.
    static GameObject* MakeRateItem() {
        GameObject* go = GameObject::Create("RateItem");
        go->AddComponent<RateItem>();
        return go;
    }
};

TEST_F(RateShareTest, MilestonesAskOnceEachWhateverTheAnswers) {
    int raised = 0;
    const auto watch = ItemRateModel::Instance().actionChange.Subscribe([&] { ++raised; });
    EXPECT_FALSE(ItemRateModel::ShouldRateUIPopUp(4));
    EXPECT_TRUE(ItemRateModel::ShouldRateUIPopUp(5));
    // The question has a side effect: the two calls above, for 4 and for the milestone 5, raise
    // actionChange once between them.
    EXPECT_EQ(raised, 1);
    // Asking does not use a milestone up; this call does, and the next question about level 5 gets
    // false.
    ItemRateModel::SetRateUIHasPopUp(5);
    EXPECT_FALSE(ItemRateModel::ShouldRateUIPopUp(5));
    ItemRateModel::GoodTaped();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(ItemRateModel::ShouldRateUIPopUp(9)) << "an earlier answer does not stop the next milestone";
}

TEST_F(RateShareTest, RateButtonShowsFromTheFirstMilestoneUntilAnAnswerIsGivenTwice) {
    struct Case {
        int good, bad, level;
        bool shown;
    };
    // The button needs level 5 or higher and both answers below two. The counts are not added up:
    // one good and one bad answer make two in all, and the button still shows.
    const Case cases[] = {
        {0, 0, 4, false}, {0, 0, 5, true}, {1, 1, 5, true}, {2, 0, 30, false}, {0, 2, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("good " + std::to_string(c.good) + " bad " + std::to_string(c.bad) + " level " + std::to_string(c.level));
        FreshProcess();
        Answers(c.good, c.bad);
        CurrentLevel(c.level);
        EXPECT_EQ(MakeRateItem()->activeSelf(), c.shown);
    }
}

TEST_F(RateShareTest, ASecondAnswerHidesTheRateButtonAtOnce) {
    CurrentLevel(10);
    // One of each is the last state in which the button shows, so a single further answer of
    // either kind has to hide it.
    Answers(1, 1);
    GameObject* item = MakeRateItem();
    ASSERT_TRUE(item->activeSelf());
    // No frame runs and nothing is refreshed between this call and the check, so the button has to
    // react to the model's change itself.
    ItemRateModel::BadTaped();
    EXPECT_FALSE(item->activeSelf());
}

TEST_F(RateShareTest, AReplacedMilestoneListMovesTheRateButtonsFirstLevel) {
    // Replaced before any button is made. Level 19 is below the new first entry and 20 meets it,
    // so the default milestone of 5 no longer counts.
    ItemRateModel::popUplevels = {20, 40};
    CurrentLevel(19);
    EXPECT_FALSE(MakeRateItem()->activeSelf());
    // The level changes first and a new button is then made, since each button here is judged by
    // the level it finds at creation.
    CurrentLevel(20);
    EXPECT_TRUE(MakeRateItem()->activeSelf());
}

TEST_F(RateShareTest, OnlyTheBetterAnswerGoesToTheRatingPage) {
    auto* rate = Open<UIRateUs>(UIPanelType::UIRateUs);
    ASSERT_NE(rate, nullptr);
    // The lower answer is only counted; no code goes to the host, so the rating page stays closed.
    rate->OnButton12Taped();
    EXPECT_EQ(ItemRateModel::GetUserBadTimes(), 1);
    EXPECT_TRUE(host->codes.empty());
    // Closing takes a moment, so time runs before the panel is checked, and the next opening
    // starts from a closed one.
    RunFor(0.3f);
    EXPECT_FALSE(IsOpen(UIPanelType::UIRateUs));

    rate = Open<UIRateUs>(UIPanelType::UIRateUs);
    // The higher answer raises the good count and sends the host exactly one code, the one for the
    // rating page.
    rate->OnButton35Taedp();
    EXPECT_EQ(ItemRateModel::GetUserGoodTimes(), 1);
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_GOTO_RATE});
}

// Closed away from the home view, the home queue stays put: at a milestone not yet asked it
// would open the pop-up again over whatever shows.
TEST_F(RateShareTest, ClosingAwayFromTheHomeViewRunsNoHomeQueue) {
    // Nine levels are a milestone not yet asked, so the home queue would have something to open if
    // closing the panel ran it.
    OpenLevels(9);
    auto* rate = Open<UIRateUs>(UIPanelType::UIRateUs);
    rate->OnButton12Taped();
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen(UIPanelType::UIRateUs));
    EXPECT_TRUE(ItemRateModel::ShouldRateUIPopUp(9)) << "the milestone was not used up";
}

// Inherits the level helpers. Tests written for the parent fixture do not run again under this
// one.
class ShareTest : public RateShareTest {
protected:
    ShareButton* MakeShare() {
        GameObject* go = GameObject::Create("Share");
        count = engine::UiBuilder::Label(go, "", {0, 0}, {10, 10}, 10, engine::PaletteRole::TextOnButton);
        icon = GameObject::Create("icon", go)->AddComponent<engine::Image>();
        // The object is inactive while the component is added and its two references are filled,
        // so that when it is switched on below it draws with both in place.
        go->SetActive(false);
        auto* share = go->AddComponent<ShareButton>();
        share->textCount = engine::Ref<engine::Text>(count);
        share->imageType = engine::Ref<engine::Image>(icon);
        go->SetActive(true);
        return share;
    }
    // True only when the number and the picture are both on; one hidden part is enough to make it
    // false.
    bool AmountShown() const { return count->gameObject()->activeSelf() && icon->gameObject()->activeSelf(); }
    // Counts from gemsAtStart, which each test has to set before its first tap; it starts at 0,
    // not at the player's real amount.
    int GemsGained() const { return Data().GetGemsCount() - gemsAtStart; }

    engine::Text* count = nullptr;
    engine::Image* icon = nullptr;
    int gemsAtStart = 0;
};

TEST_F(ShareTest, AShareLevelPaysTenGemsOnce) {
    CurrentLevel(10);
    gemsAtStart = Data().GetGemsCount();
    ShareButton* share = MakeShare();
    EXPECT_TRUE(AmountShown());
    EXPECT_EQ(count->text(), "10");
    share->OnButtonShareTaped();
    EXPECT_EQ(GemsGained(), 10);
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_SHARE});
    EXPECT_FALSE(AmountShown());
    // The level is now marked as paid, so a second tap adds no gems and sends the host no second
    // share code.
    share->OnButtonShareTaped();
    EXPECT_EQ(GemsGained(), 10);
    EXPECT_EQ(host->codes.size(), 1u);
}

TEST_F(ShareTest, OtherLevelsAndPaidLevelsPayNothing) {
    // Level 11 comes right after a share level but is none itself, so the tap neither pays nor
    // opens the share dialogue.
    CurrentLevel(11);
    gemsAtStart = Data().GetGemsCount();
    ShareButton* share = MakeShare();
    EXPECT_FALSE(AmountShown());
    share->OnButtonShareTaped();
    EXPECT_EQ(GemsGained(), 0);
    EXPECT_TRUE(host->codes.empty());

    // Drawn at a share level, then the level paid elsewhere: the tap asks again and pays nothing.
    CurrentLevel(21);
    // Level 21 is a share level, and redrawing makes the amount appear before the level is marked
    // as paid.
    share->RefreshContent();
    ASSERT_TRUE(AmountShown());
    // Writes the paid mark, the prefix followed by the level, without telling the button, so the
    // amount on show is now out of date. The tap has to read the mark again; paying by what is
    // drawn would give the ten gems twice for one level.
    engine::Prefs::Get().SetInt(std::string(ShareButton::kRewardKeyPrefix) + "21", 1);
    share->OnButtonShareTaped();
    EXPECT_EQ(GemsGained(), 0);
    EXPECT_FALSE(AmountShown());
}

} // namespace
