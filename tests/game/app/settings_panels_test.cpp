/*
 * Drives the settings panels through the real UIManager, with a silent audio device and a scripted
 * host standing in for the platform. A test opens a panel by its kind, calls the panel's tap
 * handlers directly, and then reads the result back from widgets, stored preferences, host message
 * codes, recorded sound plays or log lines. Much of the input is static or singleton state, such
 * as currentType, the advert lists and the player's level, so it is set before the panel is opened
 * or refreshed. The last test loads the game scene instead and presses the actual button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/AppTemplates.h"
#include "game/app/AudioManager.h"
#include "game/app/Language.h"
#include "game/app/MultiLanguage.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UILanguage.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/app/UISetting.h"
#include "game/app/UISettingSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/shop/AdManager.h"
#include "game/shop/BigAd.h"
#include "game/shop/UIBigAd.h"
#include "game/shop/UIRateUs.h"
#include "support/GameFixture.h"
#include "support/GameScenesFixture.h"

namespace {

using K = UIPanelType;

class SettingsPanelsTest : public qvtest::GameFixture {
protected:
    // The audio device and host go in before AudioManager and the UI root are created, so those
    // never meet a missing service. The audio log is cleared last, which keeps sounds made during
    // set-up out of the counts in Plays.
    void SetUp() override {
        GameFixture::SetUp();
        AppTemplates::Register();
        audio = std::make_shared<engine::NullAudio>();
        engine::Audio::Set(audio);
        host = std::make_shared<engine::ScriptedHost>();
        qorvane::Game::SetHost(host);
        AudioManager::CreatAudioManager();
        UIRootView::Create();
        audio->ClearLog();
    }

    static UIManager& Panels() { return UIManager::Instance(); }
    template <class T>
    static T* Open(K kind) {
        // Opening and fetching are separate steps. The cast gives null when the panel under this
        // kind is not a T, so T and kind have to be changed together.
        Panels().OpenPanel(kind);
        return dynamic_cast<T*>(Panels().GetPanel(kind));
    }
    // An empty reference counts as not shown, so an object that was never wired up fails an
    // expectation instead of being dereferenced.
    static bool Shows(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    int Plays(const std::string& clip) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise. Only plays since the last ClearLog
        // are counted.
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }
    // Stands in for a finished download by setting the loaded flag by hand. The two lists are
    // parallel: sprite ad_a belongs to the address ending in /a, ad_b to the one ending in /b.
    static void LoadBannerAds() {
        auto* ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        ads->isLeftLoaded = true;
        ads->leftAdSprite = {"ad_a", "ad_b"};
        ads->leftAdUrl = {"https://games.test/a", "https://games.test/b"};
    }

    std::shared_ptr<engine::NullAudio> audio;
    std::shared_ptr<engine::ScriptedHost> host;
};

TEST_F(SettingsPanelsTest, SwitchesFlipTheStoredSettingShowTheNewFaceAndClickOnlyWhenSoundIsOn) {
    // Pointers to members let one loop put both switches through the same steps. A further switch
    // needs only another row.
    struct Case {
        const char* key;
        void (SettingsPanel::*tap)();
        engine::Ref<engine::GameObject> SettingsPanel::*on;
        engine::Ref<engine::GameObject> SettingsPanel::*off;
    };
    const Case cases[] = {
        {AudioManager::kSoundKey, &SettingsPanel::OnButtonSoundTadped, &SettingsPanel::soundOn,
         &SettingsPanel::soundOff},
        {AudioManager::kMusicKey, &SettingsPanel::OnButtonMusicTadped, &SettingsPanel::musicOn,
         &SettingsPanel::musicOff},
    };
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    for (const Case& c : cases) {
        EXPECT_TRUE(Shows(panel->*c.on)) << c.key;
        EXPECT_FALSE(Shows(panel->*c.off)) << c.key;
        (panel->*c.tap)();
        // The fallback handed to GetInt is the opposite of the expected value, here 1 where 0 is
        // wanted and 0 where 1 is wanted below. A setting that was never written therefore fails
        // the check.
        EXPECT_EQ(engine::Prefs::Get().GetInt(c.key, 1), 0) << c.key;
        EXPECT_FALSE(Shows(panel->*c.on)) << c.key;
        EXPECT_TRUE(Shows(panel->*c.off)) << c.key;
        (panel->*c.tap)();
        EXPECT_EQ(engine::Prefs::Get().GetInt(c.key, 0), 1) << c.key;
        EXPECT_TRUE(Shows(panel->*c.on)) << c.key;
    }

    // Two taps per switch have left sound on again, and clearing the log drops the clicks made in
    // the loop.
    audio->ClearLog();
    panel->OnButtonSoundTadped();
    EXPECT_EQ(Plays("button_taped"), 0) << "switching sound off is silent";
    // The click follows the setting as it stands after the flip. Judged by the old value, the
    // first tap would have clicked and this one would have been silent.
    panel->OnButtonSoundTadped();
    EXPECT_EQ(Plays("button_taped"), 1);
}

TEST_F(SettingsPanelsTest, PickingALanguageChangesTheOpenTextsAtOnceAndRefillsThePanelOnce) {
    LoadBannerAds();
    auto* panel = Open<UISetting>(K::UISetting);
    // With the opening above this makes ten. If each opening added its own language listener, the
    // single pick below would refill the panel ten times.
    for (int i = 0; i < 9; ++i) {
        Panels().ClosePanel();
        Open<UISetting>(K::UISetting);
    }
    Frames(1);
    auto* language = Open<UILanguage>(K::UILanguage);
    // An assertion rather than an expectation, because toggles 0 and 2 are indexed below.
    ASSERT_EQ(language->toggles.size(), 27u);
    EXPECT_TRUE(language->toggles[0]->isOn());
    // adIndex goes up by one with each refill, so its growth serves as a refill counter.
    const int fillsBefore = panel->adIndex;

    language->toggles[2]->SetIsOn(true); // Portuguese
    // Languages are numbered from 1 and toggles from 0, so toggle 2 selects language 3. The same
    // number is stored and also ends the flag's sprite name, lang_3.
    EXPECT_EQ(Language::currentLanguage, 3);
    EXPECT_EQ(engine::Prefs::Get().GetInt(Language::kPrefKey), 3);
    EXPECT_EQ(panel->adIndex - fillsBefore, 1) << "one refill, however often the panel was opened";
    EXPECT_EQ(panel->languageCode->text(), "pt");
    EXPECT_EQ(panel->languageImage->sprite(), "lang_3");
    const engine::Text* title = panel->gameObject()->FindChild("body/textTitle")->GetComponent<engine::Text>();
    // Comparing with the table alone would also pass if both sides had stayed English, so the next
    // line rules out the English word as well.
    EXPECT_EQ(title->text(), MultiLanguage::GetLanguageStringById(71));
    EXPECT_NE(title->text(), "Settings");
}

TEST_F(SettingsPanelsTest, ANameIsKeptToEighteenUnitsAnEmptyOneChangesNothingAndNoneShowsTheDefault) {
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    // No name has been entered yet, so the label falls back to string 88 of the card side's table.
    EXPECT_EQ(panel->textUserName->text(), MultiLanguageSolitaire::GetLanguageStringById(88));

    // Follows the order a player would: open the input box, type, confirm. The box must close
    // after each confirmation, including the one with an empty name.
    const auto enter = [panel](const std::string& name) {
        panel->OnButtonEditName();
        EXPECT_TRUE(panel->objNameInput->activeSelf());
        panel->inputField->SetText(name);
        panel->OnButtonEditDone();
        EXPECT_FALSE(panel->objNameInput->activeSelf());
    };
    // 25 letters go in and the first 18, A to R, remain, both in the stored model and on the
    // label.
    enter("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(UserLevelModel::Instance().Name(), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(panel->textUserName->text(), "ABCDEFGHIJKLMNOPQR");
    // Confirming an empty box keeps the earlier name rather than clearing it.
    enter("");
    EXPECT_EQ(UserLevelModel::Instance().Name(), "ABCDEFGHIJKLMNOPQR");

    // Counted in UTF-16 units, never cutting a letter in half.
    EXPECT_EQ(SettingsPanel::CutName("\xF0\x9F\x98\x80" + std::string(17, 'a')),
              "\xF0\x9F\x98\x80" + std::string(16, 'a'));
    // The emoji takes two UTF-16 units. Placed first, it leaves room for 16 letters: 2 + 16 = 18.
    // Here it would fill units 18 and 19, so it is dropped whole and 17 letters remain.
    EXPECT_EQ(SettingsPanel::CutName(std::string(17, 'a') + "\xF0\x9F\x98\x80"), std::string(17, 'a'));
    // Six units, well under the limit, so the name comes back unchanged even though ü takes two
    // bytes in UTF-8.
    EXPECT_EQ(SettingsPanel::CutName("Müller"), "Müller");
}

TEST_F(SettingsPanelsTest, MoreGamesGoesToTheHostUntilOtherGamesAreLoaded) {
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    EXPECT_FALSE(Shows(panel->objMoreGamesTips));
    panel->OnButtonMoreGamesTadped();
    // The whole list is compared, so the tap must send exactly one message and no other.
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_SHOW_MORE});

    AdManager::moreGameCount = 3;
    // The count is changed behind the open panel's back, so the panel has to be refreshed before
    // the badge shows it.
    panel->RefreshContent();
    EXPECT_TRUE(Shows(panel->objMoreGamesTips));
    EXPECT_EQ(panel->textTips->text(), "3");
    // Clearing the log ties the line checked below to this tap. The host list still holding one
    // code shows that the tap no longer went to the host.
    log.Clear();
    panel->OnButtonMoreGamesTadped();
    EXPECT_EQ(host->codes.size(), 1u);
    EXPECT_TRUE(Logged("###############enter UIMoreGames"));
}

TEST_F(SettingsPanelsTest, TheBannerMovesOnAtEachOpeningAndATapOpensTheAdvertOnShow) {
    std::vector<std::string> opened;
    // Collects the addresses in place of leaving the game, in the order they were tapped.
    engine::Platform::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* panel = Open<UISetting>(K::UISetting);
    EXPECT_FALSE(panel->leftAd->activeSelf()) << "nothing loaded";

    LoadBannerAds();
    std::vector<std::string> shown;
    // Reopening brings back the same panel object, so the pointer from the first opening stays
    // usable. That first opening had nothing to show and used up no advert, which is why the
    // sequence starts at ad_a.
    for (int i = 0; i < 2; ++i) {
        Panels().ClosePanel();
        Open<UISetting>(K::UISetting);
        EXPECT_TRUE(panel->leftAd->activeSelf());
        shown.push_back(panel->leftAdImage->sprite());
        // Tapping after each opening checks that the address moves on together with the picture.
        panel->OnButtonPlayGameTadped();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ad_a", "ad_b"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.test/a", "https://games.test/b"}));
}

TEST_F(SettingsPanelsTest, TheCardSidesBannerKeepsToTheFirstAdvert) {
    std::vector<std::string> opened;
    engine::Platform::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    EXPECT_FALSE(panel->leftAd->activeSelf()) << "nothing loaded";
    // With no advert loaded the tap must do nothing, not even open an empty address.
    panel->OnButtonPlayGameTadped();
    EXPECT_TRUE(opened.empty());

    LoadBannerAds();
    for (int i = 0; i < 2; ++i) {
        Panels().ClosePanel();
        Open<UISettingSolitaire>(K::UISettingSolitaire);
        EXPECT_TRUE(panel->leftAd->activeSelf());
        EXPECT_EQ(panel->leftAdImage->sprite(), "ad_a");
        panel->OnButtonPlayGameTadped();
    }
    // Two openings give the same address twice, whereas UISetting above moves from the first
    // advert to the second.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.test/a", "https://games.test/a"}));
}

TEST_F(SettingsPanelsTest, TheNewAvatarTipGoesOnceTheAvatarPanelWasOpenedAndReturnsWithTheNextRank) {
    UserLevelModel::Instance().level = 2;
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    EXPECT_TRUE(Shows(panel->objNewAvatarTip));
    panel->OnButtonEditAvatarTaped();
    // Opening the avatar panel stores the current level, 2, as the one already seen. The tip is
    // then hidden at level 2 and returns at level 3.
    EXPECT_EQ(engine::Prefs::Get().GetInt(SettingsPanel::kAvatarTipKey), 2);
    panel->RefreshContent();
    EXPECT_FALSE(Shows(panel->objNewAvatarTip));
    UserLevelModel::Instance().level = 3;
    panel->RefreshContent();
    EXPECT_TRUE(Shows(panel->objNewAvatarTip));
}

TEST_F(SettingsPanelsTest, ExitLeavesTheLevelOrTheGameByTheViewThePanelWasOpenedFrom) {
    // In a level: the quit-level panel, whichever settings panel it was.
    UISettingSolitaire::currentType = BottomViewType::ViewSolitaireMatch;
    auto* solitaire = Open<UISettingSolitaire>(K::UISettingSolitaire);
    solitaire->OnButtonExitTadped();
    // Checked without running a frame, so the panel has to close within the tap itself.
    EXPECT_FALSE(UIManager::IsShowing(solitaire)) << "closed at once";
    EXPECT_TRUE(Logged("###############enter UIQuitLevel"));

    // From the mall screen: the host's exit dialog while no big advert can show...
    UISetting::currentType = BottomViewType::ViewIdleLumvo;
    auto* mall = Open<UISetting>(K::UISetting);
    mall->OnButtonExitTadped();
    EXPECT_FALSE(UIManager::IsShowing(mall));
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_SHOW_DIALOG});

    // ...and the big advert with its exit button once one can.
    BigAd::Instance().hasBigAdLoaded = true;
    // Both the loaded advert and the count of opened levels are set before the panel opens again
    // and exit is tapped.
    LevelDataManager::Instance().SetOpenLevelsCount(6);
    log.Clear();
    Open<UISetting>(K::UISetting)->OnButtonExitTadped();
    EXPECT_TRUE(Logged("###############enter UIBigAd"));
    EXPECT_TRUE(UIBigAd::isShowExitButton);
    // Still the one code from the case before: the big advert replaces the host's dialog rather
    // than adding to it.
    EXPECT_EQ(host->codes.size(), 1u);

    // From any other view it does nothing but click.
    UISetting::currentType = BottomViewType::ViewFinish;
    auto* other = Open<UISetting>(K::UISetting);
    other->OnButtonExitTadped();
    EXPECT_TRUE(UIManager::IsShowing(other));
}

TEST_F(SettingsPanelsTest, RateUsHandsThePlayerToTheStoreAndCloses) {
    auto* panel = Open<UISettingSolitaire>(K::UISettingSolitaire);
    panel->OnButtonRateUsTadped();
    auto* rate = dynamic_cast<UIRateUs*>(Panels().GetPanel(K::UIRateUs));
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(UIManager::IsShowing(rate));
    RunFor(0.3f);
    rate->OnButton35Taedp();
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_GOTO_RATE});
    // Unlike the exit tap, this close is checked only after some time has passed.
    RunFor(0.3f);
    EXPECT_FALSE(UIManager::IsShowing(rate));
    // The settings panel is the only one left open, so the rate panel has left the manager's list
    // and is not merely hidden.
    EXPECT_EQ(Panels().OpenPanels(), std::vector<UIBasePanel*>{panel});
}

class SettingsInTheGame : public qvtest::GameScenesFixture {};

TEST_F(SettingsInTheGame, TheHomeViewsSettingsButtonOpensTheCardSidesSettingsOverTheMask) {
    AppTemplates::Register();
    // Deliberately a different view from the one expected at the end. ViewIdleLumvo can then only
    // have been set on the way from the button to the panel.
    UISettingSolitaire::currentType = BottomViewType::ViewSolitaireMatch;
    engine::SceneManager::Get().LoadScene(GameScenes::kGame);
    Frames(2);
    RunFor(1.0f);
    engine::GameObject* button = engine::GameObject::Find("ButtonSetting");
    ASSERT_NE(button, nullptr);
    // Pressing the real button also covers its wiring, which the tests above skip by calling
    // handlers directly.
    button->GetComponent<engine::Button>()->Press();
    UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UISettingSolitaire);
    ASSERT_NE(dynamic_cast<UISettingSolitaire*>(panel), nullptr);
    EXPECT_TRUE(UIManager::IsShowing(panel));
    EXPECT_EQ(panel->gameObject()->parent()->name(), UIManager::kRootName);
    EXPECT_EQ(UISettingSolitaire::currentType, BottomViewType::ViewIdleLumvo);
    EXPECT_TRUE(UIManager::Instance().HasPanelShowing());
}

} // namespace
