/*
 * Runs the settings both panels share: opening fills the widgets from the stored state, and a tap
 * changes that state first, then refills the widgets or hands over to another panel or to the
 * platform. RefreshContent can run again at any time, as it does after a language change while the
 * panel shows. Widget references are checked before use, so a panel may leave some unset.
 */
#include "game/app/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/app/Language.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utf16.h"
#include "game/cardgame/progression/UserLevelModel.h"
#include "game/shop/AdManager.h"
#include "game/shop/UIBigAd.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
} // namespace

void SettingsPanel::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    Show(objNameInput, false);
    // One subscription while it shows, however often it was opened: a language change
    // refills it once.
    m_languageSub = Language::languageChangeAction.Subscribe([this] { RefreshContent(); });
}

void SettingsPanel::OnExit() {
    m_languageSub.Reset();
    UIBasePanel::OnExit();
}

void SettingsPanel::RefreshContent() {
    if (engine::Text* t = textTips.Get()) t->SetText(std::to_string(AdManager::moreGameCount));
    Show(objMoreGamesTips, AdManager::moreGameCount > 0);
    FillLanguage();
    FillSwitches();
    FillName();
}

void SettingsPanel::FillLanguage() {
    // Languages count from 1 and pictures from 0, so language 3 takes element 2. A language of 0
    // would give -1, which is huge as a size_t, so the bounds check leaves the picture as it was.
    const size_t picture = static_cast<size_t>(Language::currentLanguage - 1);
    if (engine::Image* image = languageImage.Get(); image && picture < languageSprites.size())
        image->SetSprite(languageSprites[picture]);
    if (engine::Text* code = languageCode.Get()) code->SetText(MultiLanguageSolitaire::GetLanguageStringById(0));
}

void SettingsPanel::FillSwitches() {
    const bool sound = AudioManager::IsSoundOn(), music = AudioManager::IsMusicOn();
    Show(soundOn, sound);
    Show(soundOff, !sound);
    Show(musicOn, music);
    Show(musicOff, !music);
}

void SettingsPanel::FillName() {
    if (engine::Text* t = textUserName.Get()) t->SetText(UserLevelModel::Instance().Name());
    // The badge shows while the level noted at the last avatar tap is below the current one: 3
    // noted at level 5 shows it, 5 noted hides it. With nothing noted yet, 0 counts as the noted
    // level.
    const int seen = engine::Prefs::Get().GetInt(kAvatarTipKey, 0);
    Show(objNewAvatarTip, seen < UserLevelModel::Instance().level);
}

void SettingsPanel::OnButtonSoundTadped() {
    // FillSwitches reads the faces back from AudioManager rather than flipping them, so they still
    // match when there is no instance to make the switch.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSound(!AudioManager::IsSoundOn());
    // After the switch: silent when sound was just switched off.
    UISound::ButtonTaped();
    FillSwitches();
}

void SettingsPanel::OnButtonMusicTadped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusic(!AudioManager::IsMusicOn());
    UISound::ButtonTaped();
    FillSwitches();
}

void SettingsPanel::OnButtonLanguageTadped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILanguage);
}

void SettingsPanel::OnButtonRateUsTadped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
}

void SettingsPanel::OnButtonMoreGamesTadped() {
    UISound::ButtonTaped();
    // With no other games to list, the request goes to the Android side and to the onOpenMore
    // listeners, and no panel opens.
    if (AdManager::moreGameCount < 1) {
        SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_MORE);
        SystemPorting::onOpenMore.Invoke();
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}

void SettingsPanel::OnButtonShareTadped() {
    UISound::ButtonTaped();
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
}

void SettingsPanel::OnButtonHelpTadped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIHelp);
}

void SettingsPanel::OnButtonEditName() {
    UISound::ButtonTaped();
    Show(objNameInput, true);
    if (engine::InputField* input = inputField.Get()) input->ActivateInputField();
}

// The limit counts UTF-16 units, not bytes or letters: 17 Latin letters and a two-unit emoji make
// 19, the cut to 18 ends on the emoji's high surrogate, and dropping that leaves 17.
std::string SettingsPanel::CutName(const std::string& name) {
    std::u16string units = Utf16::FromUtf8(name);
    if (units.size() <= kNameLimit) return name;
    units.resize(kNameLimit);
    // A cut through a surrogate pair would leave half a letter.
    if (units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return Utf16::ToUtf8(units);
}

// The cut name goes back into the field without notifying its listeners. An empty name is not
// stored, so RefreshContent shows the old one again.
void SettingsPanel::OnInputEnd() {
    if (engine::InputField* input = inputField.Get()) {
        input->SetContentType(engine::InputField::ContentType::Standard);
        const std::string name = CutName(input->text());
        input->SetTextWithoutNotify(name);
        if (!name.empty()) UserLevelModel::Instance().SetName(name);
    }
    Show(objNameInput, false);
    RefreshContent();
}

void SettingsPanel::OnButtonEditDone() {
    UISound::ButtonTaped();
    OnInputEnd();
}

void SettingsPanel::OnButtonEditAvatarTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIAvatar);
    // Noting the current level makes FillName hide the badge from its next run until the level
    // rises.
    engine::Prefs::Get().SetInt(kAvatarTipKey, UserLevelModel::Instance().level);
}

void SettingsPanel::OnButtonExitTadped() {
    UISound::ButtonTaped();
    Exit(OpenedFrom());
}

// The panel closes before the next step opens anything. For a view not named here nothing happens,
// and the panel stays open.
void SettingsPanel::Exit(BottomViewType from) {
    if (from == BottomViewType::ViewSolitaireMatch) {
        CloseAtOnce();
        UIManager::Instance().OpenPanel(UIPanelType::UIQuitLevel);
    } else if (from == BottomViewType::ViewIdleLumvo) {
        CloseAtOnce();
        if (!UIBigAd::TryToShow(true)) SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_DIALOG);
    }
}
