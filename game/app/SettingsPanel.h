#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/app/BottomViewType.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Image;
class InputField;
class Text;
} // namespace engine

// What both settings panels share: the sound and music switches, the language, the player's
// name and avatar, rating, other games, sharing, help and an exit whose meaning depends on the
// view the panel was opened from. While it shows it follows the player's language choice.
class SettingsPanel : public UIBasePanel {
public:
    static constexpr const char* kAvatarTipKey = "avatar_level_tips";
    // Longest name kept, in UTF-16 units.
    static constexpr size_t kNameLimit = 18;

    // Element i is the picture of language i + 1.
    std::vector<std::string> languageSprites;
    engine::Ref<engine::Image> languageImage;
    // The language's code written on its picture.
    engine::Ref<engine::Text> languageCode;
    engine::Ref<engine::GameObject> soundOn, soundOff, musicOn, musicOff;
    // The badge with the number of other games, shown only while there are some.
    engine::Ref<engine::GameObject> objMoreGamesTips;
    engine::Ref<engine::Text> textTips;
    engine::Ref<engine::Text> textUserName;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> objNameInput;
    engine::Ref<engine::GameObject> objNewAvatarTip;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;

    void OnButtonSoundTadped();
    void OnButtonMusicTadped();
    void OnButtonLanguageTadped();
    void OnButtonRateUsTadped();
    void OnButtonMoreGamesTadped();
    void OnButtonShareTadped();
    void OnButtonHelpTadped();
    void OnButtonEditName();
    void OnInputEnd();
    void OnButtonEditDone();
    void OnButtonEditAvatarTaped();
    void OnButtonExitTadped();

    // The name as it is kept: its first 18 UTF-16 units.
    static std::string CutName(const std::string& name);

protected:
    virtual BottomViewType OpenedFrom() const = 0;
    // After the tap sound: leave the level or the game, by the view it was opened from.
    virtual void Exit(BottomViewType from);
    // Closes now, without the closing animation.
    void CloseAtOnce() { OnCloseAnimationFinshied(); }

private:
    void FillSwitches();
    void FillLanguage();
    void FillName();

    engine::Subscription m_languageSub;
};
