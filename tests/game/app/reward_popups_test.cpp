/*
 * Opens the reward pop-ups, the toasts and the purchase confirmation through UIManager and checks
 * what they show, which sounds they play and when they leave. The static fields of a pop-up class
 * are filled first and the panel is opened afterwards, because it takes its texts and icon from
 * them as it opens. RunFor moves the time on, so a two-second lifetime can be checked shortly
 * before and after its end. The last test goes through the shop's purchase functions, which open
 * these panels themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/app/AppTemplates.h"
#include "game/app/AudioManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/app/UIPurchaseSuccessful.h"
#include "game/app/UIRootView.h"
#include "game/app/UISuccessful.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/UITips.h"
#include "game/app/UITipsBottom.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/UIStarterPack.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using K = UIPanelType;

// A plain panel to open the pop-ups over; it counts its resumes.
class UnderPanel : public UIBasePanel {
public:
    int resumes = 0;
    void OnResume() override { ++resumes; }
};

// The templates are registered before anything opens, and the null audio is set before the audio
// manager and the root view are created. The log is cleared last, so that Plays counts from the
// start of the test and leaves out sounds of the set-up.
class RewardPopUpsTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AppTemplates::Register();
        PanelTemplate::Register<UnderPanel>(K::UISetting, [](UnderPanel& p) {
            PanelTemplate::Body(p, "panel", {600, 800});
        });
        audio = std::make_shared<engine::NullAudio>();
        engine::Audio::Set(audio);
        AudioManager::CreatAudioManager();
        UIRootView::Create();
        audio->ClearLog();
    }

    static UIManager& Panels() { return UIManager::Instance(); }
    template <class T>
    static T* Open(K kind) {
        Panels().OpenPanel(kind);
        // The cast gives null when the panel is not a T, which is why some tests assert the
        // pointer first.
        return dynamic_cast<T*>(Panels().GetPanel(kind));
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // The icons that show, by index.
    static std::vector<int> IconsShown(const RewardPopUp& p) {
        // The list is complete, so a test that expects one index also proves that no other icon
        // was left on.
        std::vector<int> shown;
        for (size_t i = 0; i < p.ojbContents.size(); ++i)
            if (p.ojbContents[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }

    std::shared_ptr<engine::NullAudio> audio;
};

TEST_F(RewardPopUpsTest, APopUpShowsItsArgumentsAndOnlyItsIconThenGoesByItselfAfterTwoSeconds) {
    auto* under = Open<UnderPanel>(K::UISetting);
    UISuccessful::title = "Done";
    UISuccessful::content = "500 Coins";
    UISuccessful::type = UISuccessfullType::Coin;
    auto* popUp = Open<UISuccessful>(K::UISuccessful);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(TextOf(popUp->textTitel), "Done");
    EXPECT_EQ(TextOf(popUp->textBottom), "500 Coins");
    EXPECT_EQ(popUp->ojbContents.size(), 21u);
    EXPECT_EQ(IconsShown(*popUp), std::vector<int>{static_cast<int>(UISuccessfullType::Coin)});
    EXPECT_EQ(Plays("successful"), 1);
    // Two plays since the set-up: one for the panel below and one for the pop-up over it.
    EXPECT_EQ(Plays("dailog_enter"), 2);

    // 1.9 s and then 0.15 s make 2.05 s, one check on each side of the two seconds.
    RunFor(1.9f);
    EXPECT_TRUE(UIManager::IsShowing(popUp));
    RunFor(0.15f);
    EXPECT_FALSE(UIManager::IsShowing(popUp)) << "gone at once, without the closing animation";
    EXPECT_EQ(under->resumes, 1);
    EXPECT_TRUE(Panels().HasPanelShowing());
    EXPECT_TRUE(Logged("UISuccessful CloseDDD"));
}

TEST_F(RewardPopUpsTest, ATypeLeftUnsetShowsThePreviousIconAndOneOutsideShowsNone) {
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::Lives;
    auto* popUp = Open<UISuccessfulSolitaire>(K::UISuccessfulSolitaire);
    RunFor(2.1f);
    UISuccessfulSolitaire::title = "Again";
    Open<UISuccessfulSolitaire>(K::UISuccessfulSolitaire);
    EXPECT_EQ(IconsShown(*popUp), std::vector<int>{static_cast<int>(UISuccessfulSolitaireType::Lives)});
    RunFor(2.1f);

    // 26 matches no icon, so none is on. The title is not set for this opening, and the label
    // still reads "Again" from the one before.
    UISuccessfulSolitaire::type = static_cast<UISuccessfulSolitaireType>(26);
    UISuccessfulSolitaire::content = "Still shown";
    Open<UISuccessfulSolitaire>(K::UISuccessfulSolitaire);
    EXPECT_TRUE(IconsShown(*popUp).empty());
    EXPECT_EQ(TextOf(popUp->textTitel), "Again");
    EXPECT_EQ(TextOf(popUp->textBottom), "Still shown");
}

TEST_F(RewardPopUpsTest, OpeningAPopUpAgainWhileItShowsNeitherRefillsItNorKeepsItLonger) {
    UISuccessful::title = "First";
    auto* popUp = Open<UISuccessful>(K::UISuccessful);
    RunFor(1.0f);
    UISuccessful::title = "Second";
    Open<UISuccessful>(K::UISuccessful);
    EXPECT_EQ(TextOf(popUp->textTitel), "First");
    // 1.0 s and 1.1 s make 2.1 s after the first opening. Had the second opening started the time
    // anew, the pop-up would stay until 3.0 s.
    RunFor(1.1f);
    EXPECT_FALSE(UIManager::IsShowing(popUp));
}

TEST_F(RewardPopUpsTest, TheCardPopUpStartsItsSparksAgainAtEachOpening) {
    auto* popUp = Open<UISuccessfulSolitaire>(K::UISuccessfulSolitaire);
    auto* sparks = popUp->objEnterParticle->GetComponent<engine::ParticleEmitter>();
    Frames(2);
    EXPECT_FALSE(sparks->particles().empty());
    // 3 s outlast the pop-up and its sparks, so particles seen after the next opening must be new
    // ones.
    RunFor(3.0f);
    EXPECT_TRUE(sparks->particles().empty());
    Open<UISuccessfulSolitaire>(K::UISuccessfulSolitaire);
    Frames(2);
    EXPECT_FALSE(sparks->particles().empty());
}

TEST_F(RewardPopUpsTest, ToastsShowTheirLineForTwoSecondsTheTopOneUndimmedAndWithItsSound) {
    struct Case {
        K kind;
        bool masked;
        int tipsSounds;
    };
    // The masked column is what HasPanelShowing answers while the toast is open: the top toast
    // does not count as a showing panel, the bottom one does.
    for (const Case& c : {Case{K::UITips, false, 1}, Case{K::UITipsBottom, true, 0}}) {
        UITips::contentString = "";
        UITipsBottom::contentString = "Next purchase bonus";
        audio->ClearLog();
        auto* toast = Open<ToastPanel>(c.kind);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(TextOf(toast->textContent), c.kind == K::UITips ? "" : "Next purchase bonus");
        EXPECT_EQ(Panels().HasPanelShowing(), c.masked) << UIPanelTypeName(c.kind);
        EXPECT_EQ(Plays("tips"), c.tipsSounds) << UIPanelTypeName(c.kind);
        RunFor(2.05f);
        EXPECT_FALSE(UIManager::IsShowing(toast)) << UIPanelTypeName(c.kind);
        // HasPanelShowing is false for the top toast even while it is open, so the list of open
        // panels is what proves that nothing stayed behind.
        EXPECT_TRUE(Panels().OpenPanels().empty());
    }
}

TEST_F(RewardPopUpsTest, AToastGoingByItselfNeverTakesAnotherPanelWithIt) {
    auto* toast = Open<UITips>(K::UITips);
    RunFor(1.0f);
    // The toast is no longer on top when its time ends at 2.0 s, so closing whichever panel is
    // topmost would take the wrong one.
    auto* over = Open<UnderPanel>(K::UISetting);
    RunFor(1.1f);
    EXPECT_FALSE(UIManager::IsShowing(toast));
    EXPECT_TRUE(UIManager::IsShowing(over));
    EXPECT_EQ(Panels().OpenPanels(), std::vector<UIBasePanel*>{over});
    EXPECT_TRUE(Panels().HasPanelShowing());
}

TEST_F(RewardPopUpsTest, AToastClosedEarlyAndOpenedAgainStaysItsFullTwoSeconds) {
    auto* toast = Open<UITips>(K::UITips);
    RunFor(1.5f);
    Panels().ClosePanel();
    Open<UITips>(K::UITips);
    // The first opening's two seconds would end 0.5 s after the second opening. Still showing at
    // 1.0 s proves that the old timer no longer acts; by 2.1 s the new one has run out.
    RunFor(1.0f);
    EXPECT_TRUE(UIManager::IsShowing(toast));
    RunFor(1.1f);
    EXPECT_FALSE(UIManager::IsShowing(toast));
}

TEST_F(RewardPopUpsTest, ThePurchaseConfirmationClosesThroughItsButton) {
    auto* panel = Open<UIPurchaseSuccessful>(K::UIPurchaseSuccessful);
    RunFor(0.5f);
    EXPECT_TRUE(UIManager::IsShowing(panel)) << "it waits for the player";
    auto buttons = panel->gameObject()->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(buttons.size(), 2u);
    buttons.back()->Press();
    RunFor(0.3f);
    EXPECT_FALSE(UIManager::IsShowing(panel));
    EXPECT_TRUE(Panels().OpenPanels().empty());
}

TEST_F(RewardPopUpsTest, PurchasesConfirmWithTheMallPopUpOrTheBottomToast) {
    FirstPurchase::BuySuccessful();
    auto* popUp = dynamic_cast<UISuccessful*>(Panels().GetPanel(K::UISuccessful));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(TextOf(popUp->textTitel), MultiLanguage::GetLanguageStringById(316));
    EXPECT_EQ(IconsShown(*popUp), std::vector<int>{static_cast<int>(UISuccessfullType::FirstPurchase)});
    // The pop-up must be gone before the next purchase, since one that still shows is not refilled
    // and would keep the first icon.
    RunFor(2.1f);
    UIStarterPack::BuySuccessful();
    EXPECT_EQ(IconsShown(*popUp), std::vector<int>{static_cast<int>(UISuccessfullType::StarterPack)});
    RunFor(2.1f);

    NextPurchase::SetBought();
    auto* toast = dynamic_cast<ToastPanel*>(Panels().GetPanel(K::UITipsBottom));
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(UIManager::IsShowing(toast));
    EXPECT_EQ(TextOf(toast->textContent), MultiLanguage::GetLanguageStringById(316) + " 50x 5m");
}

} // namespace
