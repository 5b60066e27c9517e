/*
 * Checks the stack of UI panels: which one is in front, which calls each panel gets, and when the
 * mask behind them is on. Test panels write their life-cycle calls into a journal owned by the
 * fixture, so a test can compare the exact order of enter, pause, resume and exit. Panels leave by
 * two routes: ClosePanel takes the top one, while a panel's own closing animation ends in a call
 * that removes that panel wherever it lies. Clean-up between scenes is covered as well, including
 * the order in which events are cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/GameManager.h"
#include "game/app/Language.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/app/UIPanelViews.h"
#include "game/app/UIRootView.h"
#include "game/app/UISound.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/WarehouseDataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using K = UIPanelType;

// Writes its life-cycle calls into one journal shared by every panel of a test.
class JournalPanel : public UIBasePanel {
public:
    // Panels are created from templates and cannot be handed a journal, so they reach it through
    // this static pointer. It is null outside a running test, and notes are then dropped.
    static inline std::vector<std::string>* journal = nullptr;

    // The base call runs first and does the real work of entering; the note is added after it.
    // OnExit works the same way, whereas pause and resume only write their note.
    void OnEnter() override {
        UIBasePanel::OnEnter();
        Note("enter");
    }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnExit() override {
        UIBasePanel::OnExit();
        Note("exit");
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(what + " " + gameObject()->name());
    }
};

// Gives the kind a small body with a title and a close button, enough for the close button test to
// find "body/buttonClose".
void RegisterJournalPanel(UIPanelType kind) {
    PanelTemplate::Register<JournalPanel>(kind, [](JournalPanel& panel) {
        GameObject* body = PanelTemplate::Body(panel, "panel", {560, 420});
        PanelTemplate::Title(body, "title");
        PanelTemplate::CloseButton(body, panel);
    });
}

class PanelManagerTest : public qvtest::GameFixture {
protected:
    // The templates are registered before any panel opens, and the audio device is set before the
    // audio manager is created. The play log is cleared last, so sounds made during the setup do
    // not count. UIJackpot is left out on purpose: one test needs a kind without a template.
    void SetUp() override {
        GameFixture::SetUp();
        for (K kind :
             {K::UISetting, K::UILanguage, K::UIHelp, K::UITips, K::UITipsLucky, K::UIAddMoves, K::UIShopCoins})
            RegisterJournalPanel(kind);
        JournalPanel::journal = &journal;
        audio = std::make_shared<engine::NullAudio>();
        engine::Audio::Set(audio);
        AudioManager::CreatAudioManager();
        root = UIRootView::Create();
        audio->ClearLog();
    }
    void TearDown() override {
        // The journal belongs to the fixture, and panels may still be torn down by the base class.
        // Cutting the pointer first keeps their last calls from writing into it.
        JournalPanel::journal = nullptr;
        GameFixture::TearDown();
    }

    static UIManager& Panels() { return UIManager::Instance(); }
    static UIBasePanel* Panel(K kind) { return Panels().GetPanel(kind); }
    GameObject* Mask() const { return root->FindChild(UIManager::kMaskName); }
    float MaskAlpha() const { return Mask()->GetComponent<engine::Image>()->color().a; }
    bool MaskOn() const { return Mask()->activeSelf(); }
    // Children of the root from the front: the last child is drawn in front.
    std::string Front(int fromFront = 0) const {
        // fromFront counts back from the last child and has to be smaller than the number of
        // children, because the subtraction is unsigned.
        return root->GetChild(root->childCount() - 1 - static_cast<size_t>(fromFront))->name();
    }
    // The names come in the order of OpenPanels, bottom panel first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (UIBasePanel* p : Panels().OpenPanels()) names.push_back(p->gameObject()->name());
        return names;
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }
    // The journal is emptied afterwards, so a test sees just the calls caused by its own next
    // step.
    void OpenAll(std::initializer_list<K> kinds) {
        for (K k : kinds) Panels().OpenPanel(k);
        journal.clear();
    }

    std::vector<std::string> journal;
    std::shared_ptr<engine::NullAudio> audio;
    GameObject* root = nullptr;
};

// The old panel is paused before the new one enters. The mask moves up to sit directly behind the
// newest panel and thereby covers the older one.
TEST_F(PanelManagerTest, OpeningPausesThePanelBelowAndPutsTheNewOneInFrontOfTheMask) {
    Panels().OpenPanel(K::UISetting);
    Panels().OpenPanel(K::UILanguage);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter UISetting", "pause UISetting", "enter UILanguage"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting", "UILanguage"}));
    EXPECT_EQ(Front(0), "UILanguage");
    EXPECT_EQ(Front(1), UIManager::kMaskName);
    EXPECT_TRUE(Logged("###############enter UILanguage"));
    EXPECT_EQ(Plays("dailog_enter"), 2);

    RunFor(UIManager::kMaskFadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(MaskAlpha(), UIManager::kMaskAlpha);
    EXPECT_TRUE(Panels().HasPanelShowing());
}

// UISetting lies at the bottom and is still not brought to the front. No call is made and the
// order stays as it was.
TEST_F(PanelManagerTest, OpeningAKindAlreadyOnTheStackAtAnyDepthChangesNothing) {
    OpenAll({K::UISetting, K::UILanguage});
    for (K again : {K::UISetting, K::UILanguage}) {
        Panels().OpenPanel(again);
        EXPECT_TRUE(journal.empty()) << UIPanelTypeName(again);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting", "UILanguage"}));
        EXPECT_EQ(Front(0), "UILanguage");
    }
}

// The closed panel exits before the one below resumes, and the mask drops back behind the resumed
// panel. With the last panel gone HasPanelShowing is false at once, although the mask object stays
// active until its fade has ended.
TEST_F(PanelManagerTest, ClosingTheTopResumesThePanelBelowAndClosingTheLastFadesTheMaskOut) {
    OpenAll({K::UISetting, K::UILanguage});
    Panels().ClosePanel();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit UILanguage", "resume UISetting"}));
    EXPECT_FALSE(Panel(K::UILanguage)->gameObject()->activeSelf());
    EXPECT_EQ(Front(0), "UISetting");
    EXPECT_EQ(Front(1), UIManager::kMaskName);
    EXPECT_TRUE(Panels().HasPanelShowing());

    Panels().ClosePanel();
    EXPECT_FALSE(Panels().HasPanelShowing());
    EXPECT_TRUE(MaskOn()) << "the mask fades before it goes";
    RunFor(UIManager::kMaskFadeSeconds + 0.05f);
    EXPECT_FALSE(MaskOn());
    EXPECT_FLOAT_EQ(MaskAlpha(), 0);
}

// The mask is switched on by hand, as if left behind; ClosePanel on an empty stack still fades it
// out and calls no panel.
TEST_F(PanelManagerTest, ClosingWithNothingOpenOnlyTakesTheMaskAway) {
    Mask()->SetActive(true);
    Panels().ClosePanel();
    RunFor(UIManager::kMaskFadeSeconds + 0.05f);
    EXPECT_FALSE(MaskOn());
    EXPECT_TRUE(journal.empty());
}

// HasPanelShowing is false here even though the settings panel is still on the stack: it answers
// for the masked state, not for the stack. Each round ends with CleanUp so that the next kind
// starts from an empty stack.
TEST_F(PanelManagerTest, ToastsAndTheOutOfMovesPanelShowNoMaskOverWhateverLiesBelow) {
    for (K kind : {K::UITips, K::UITipsLucky, K::UIAddMoves}) {
        Panels().OpenPanel(K::UISetting);
        RunFor(0.1f);
        Panels().OpenPanel(kind);
        EXPECT_FALSE(MaskOn()) << UIPanelTypeName(kind);
        EXPECT_FALSE(Panels().HasPanelShowing()) << UIPanelTypeName(kind);
        EXPECT_EQ(Front(0), UIPanelTypeName(kind));
        Panels().CleanUp();
    }
}

// A toast closes through its own animation, not through ClosePanel. As it is the top of the stack,
// the panel below is resumed and the mask, hidden while the toast was up, returns behind that
// panel.
TEST_F(PanelManagerTest, AToastsOwnCloseBringsThePanelBelowBackMaskedAndInFront) {
    OpenAll({K::UISetting, K::UITips});
    Panel(K::UITips)->OnCloseAnimationFinshied();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit UITips", "resume UISetting"}));
    EXPECT_EQ(Front(0), "UISetting");
    EXPECT_EQ(Front(1), UIManager::kMaskName);
    EXPECT_TRUE(Panels().HasPanelShowing()) << "taps must not pass the settings panel";
    RunFor(UIManager::kMaskFadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(MaskAlpha(), UIManager::kMaskAlpha);
}

// Being on the stack and being visible are separate things. Closing UILanguage also takes the
// toast beneath it off the stack, so that UISetting becomes the top, but the toast stays active
// and is drawn in front until its own close hides it.
TEST_F(PanelManagerTest, ClosingAPanelOpenedOverAToastTakesTheToastOffTheStackButLeavesItShowing) {
    OpenAll({K::UISetting, K::UITips, K::UILanguage});
    Panels().ClosePanel();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting"}));
    UIBasePanel* toast = Panel(K::UITips);
    EXPECT_TRUE(UIManager::IsShowing(toast));
    EXPECT_TRUE(toast->isActive);
    EXPECT_EQ(Front(0), "UITips") << "the toast stays readable";
    EXPECT_EQ(Front(1), "UISetting");
    EXPECT_TRUE(Panels().HasPanelShowing());

    // Its own close later leaves the settings panel open.
    toast->OnCloseAnimationFinshied();
    EXPECT_FALSE(UIManager::IsShowing(toast));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting"}));
    EXPECT_TRUE(UIManager::IsShowing(Panel(K::UISetting)));
}

// Unlike a toast, UIAddMoves keeps its place on the stack and is resumed when the shop above it
// closes. It wants no mask, so the one the shop brought fades out.
TEST_F(PanelManagerTest, ClosingThePanelAboveTheOutOfMovesPanelResumesItAndFadesTheMaskOut) {
    OpenAll({K::UIAddMoves, K::UIShopCoins});
    EXPECT_TRUE(Panels().HasPanelShowing());
    Panels().ClosePanel();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit UIShopCoins", "resume UIAddMoves"}));
    EXPECT_EQ(Front(0), "UIAddMoves");
    RunFor(UIManager::kMaskFadeSeconds + 0.05f);
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(Panels().HasPanelShowing());
}

// The lower panel leaves while UILanguage stays in front. UILanguage was never paused by this, so
// it gets no resume call.
TEST_F(PanelManagerTest, APanelsOwnCloseTakesOnlyThatPanelOffTheStack) {
    OpenAll({K::UISetting, K::UILanguage});
    Panel(K::UISetting)->OnCloseAnimationFinshied();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit UISetting"})) << "the panel in front is not resumed";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UILanguage"}));
    EXPECT_FALSE(UIManager::IsShowing(Panel(K::UISetting)));
    EXPECT_TRUE(Panels().HasPanelShowing());

    // A second close of the same panel is only a hide.
    Panel(K::UISetting)->OnCloseAnimationFinshied();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UILanguage"}));
}

// Pressing the button only starts the closing animation and plays the tap sound. The panel stays
// on the stack until the animation ends; then it is removed and hidden, with the exit sound played
// once.
TEST_F(PanelManagerTest, TheCloseButtonPlaysTheClosingAnimationWhoseEndClosesThePanel) {
    Panels().OpenPanel(K::UISetting);
    RunFor(0.5f);
    UIBasePanel* panel = Panel(K::UISetting);
    panel->gameObject()->FindChild("body/buttonClose")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Plays(UISound::kButtonTaped), 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting"})) << "still closing";
    RunFor(PanelTemplate::kCloseSeconds + 0.05f);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Plays("dailog_exit"), 1);

    // Cached: the same panel opens again.
    Panels().OpenPanel(K::UISetting);
    // The hidden panel object is kept and reused, so state left on it from the last showing is
    // still there when it enters again.
    EXPECT_EQ(Panel(K::UISetting), panel);
    EXPECT_TRUE(panel->isActive);
}

TEST_F(PanelManagerTest, TheCoinShopSoundsOnceWhereverItOpens) {
    Panels().OpenPanel(K::UISetting);
    Panels().OpenPanel(K::UIShopCoins);
    EXPECT_EQ(Plays("coins_shop_open"), 1);
}

// The missing template is noticed before the open panel is touched: it is not paused, and nothing
// is added to the stack or to the cached panels.
TEST_F(PanelManagerTest, AKindWithoutATemplateIsLoggedAndLeavesTheOpenPanelAsItWas) {
    OpenAll({K::UISetting});
    Panels().OpenPanel(K::UIJackpot);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UISetting"}));
    EXPECT_TRUE(Logged("UIPanel/UIJackpot"));
    EXPECT_EQ(Panel(K::UIJackpot), nullptr);
}

TEST_F(PanelManagerTest, CleanUpForgetsThePanelsAndTheNextSceneGetsItsOwnRoot) {
    OpenAll({K::UISetting, K::UILanguage});
    Panels().CleanUp();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Panel(K::UISetting), nullptr);
    // The panels are closed one by one from the top, so UISetting is briefly resumed before it
    // exits too. Code in OnResume has to expect being called during clean-up.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit UILanguage", "resume UISetting", "exit UISetting"}));

    OpenAll({K::UIHelp});
    // The scene-wide clean-up reaches the panel manager as well; without it, the manager would
    // hold panels of the scene about to be dropped.
    GameManager::CleanUp(); // before every scene reload
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Panel(K::UIHelp), nullptr);

    engine::SceneManager::Get().Register("next", [] { UIRootView::Create(); });
    engine::SceneManager::Get().LoadScene("next");
    Frames(1);
    Panels().OpenPanel(K::UIHelp);
    GameObject* newRoot = GameObject::Find(UIManager::kRootName);
    ASSERT_NE(newRoot, nullptr);
    // The panel made after the scene change hangs under the new scene's root, which shows that no
    // pointer to the old root was kept.
    EXPECT_EQ(Panel(K::UIHelp)->gameObject()->parent(), newRoot);
    EXPECT_TRUE(newRoot->FindChild(UIManager::kMaskName)->activeSelf());
}

// A handler that writes into the journal when its event lets go of it: the moment that event
// is cleared.
engine::Action<>::Handler NotedWhenCleared(std::vector<std::string>& journal, std::string what) {
    // A shared_ptr runs its deleter when the last copy goes, even when it holds a null pointer.
    // The handler returned here keeps that last copy, so the note is written when the event drops
    // the handler. The journal is held by reference and must outlive the event's handlers.
    auto note = std::shared_ptr<void>(nullptr, [&journal, what = std::move(what)](void*) { journal.push_back(what); });
    return [note] {};
}

// The handlers do nothing when raised; what counts is when each is released. The expected order
// puts the panel's exit after the five other events and before the player data event, so a closing
// panel can still reach listeners of the player data.
TEST_F(PanelManagerTest, CleanUpClearsTheEventsAndClosesThePanelsInItsOrder) {
    OpenAll({K::UISetting});
    journal.clear();
    Language::languageChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "language"));
    BoosterDataManager::Instance().cashChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "boosts"));
    ElevatorDataManager::Instance().cashChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "elevator"));
    DataMangagerStore::Instance().cashChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "stores"));
    WarehouseDataManager::Instance().cashChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "warehouse"));
    DataManager::Instance().cashChangeAction.Add(engine::noOwner, NotedWhenCleared(journal, "player data"));
    // Still empty means that the events kept their handlers; a note at this point would come from
    // one released too early.
    ASSERT_TRUE(journal.empty());

    GameManager::CleanUp();
    EXPECT_EQ(journal, (std::vector<std::string>{"language", "boosts", "elevator", "stores", "warehouse",
                                                 "exit UISetting", "player data"}));
}

TEST_F(PanelManagerTest, ASceneWithoutARootGetsOneMadeForItsPanels) {
    // Immediate destruction matters here: with the delayed kind, the old root would still be there
    // when the panel opens in the same frame.
    GameObject::DestroyImmediate(root);
    Panels().OpenPanel(K::UIHelp);
    GameObject* made = GameObject::Find(UIManager::kRootName);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Panel(K::UIHelp)->gameObject()->parent(), made);
    EXPECT_TRUE(Panels().HasPanelShowing());
}

// InactivePanel hides the panel behind the manager's back, so no close path turns the mask off.
// The timed check then finds a mask without a panel and hides it within the 1.05 s allowed. The
// 2.5 s before that show that the check leaves the mask alone while a panel is open.
TEST_F(PanelManagerTest, TheWatchdogHidesAMaskNoPanelNeedsButNeverOneUnderAnOpenPanel) {
    Panels().OpenPanel(K::UISetting);
    RunFor(2.5f);
    EXPECT_TRUE(MaskOn());

    Panel(K::UISetting)->InactivePanel(); // gone without the manager's close
    RunFor(1.05f);
    EXPECT_FALSE(MaskOn());
}

// The samples pin numbers to names across the whole range, so a kind inserted or removed in the
// middle shifts the later ones and fails. 0 and 91 are the ends; -1 and 92 lie just outside and
// give an empty name.
TEST(UIPanelTypeTest, KindsAreNamedInTheirOrderAndNoneOutsideIt) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "UIStore1"},
        {6, "UISetting"},
        {13, "UITips"},
        {23, "UISuccessful"},
        {39, "UITipsBottom"},
        {50, "UIAddMoves"},
        {75, "UIShopCoins"},
        {88, "UISettingSolitaire"},
        {91, "UITipsLucky"},
        {-1, ""},
        {92, ""},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(UIPanelTypeName(static_cast<UIPanelType>(value)), name) << value;
}

} // namespace
