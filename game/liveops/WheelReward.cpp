/*
 * Describes a prize by icon, count and text, and shows it in the success panel.
 */
#include "game/liveops/WheelReward.h"

#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISuccessfulSolitaire.h"

namespace {

constexpr int kBoosterIconOffset = 5;

} // namespace

WheelReward WheelReward::Booster(BoosterType type, int count) {
    const int b = static_cast<int>(type);
    // Icon and text both follow the order of BoosterType: value 2 gives icon 7 and text
    // kFirstBoosterText + 2. Reordering that enum would shift both.
    return {static_cast<UISuccessfulSolitaireType>(b + kBoosterIconOffset), count, kFirstBoosterText + b};
}

std::string WheelReward::Content() const {
    return MultiLanguageSolitaire::GetLanguageStringById(kYouHaveGotText) + " " + std::to_string(count) + " " +
           MultiLanguageSolitaire::GetLanguageStringById(textId);
}

void WheelReward::Announce() const {
    // The panel's texts are shared static fields, so they are set before it opens.
    UISuccessfulSolitaire::title = MultiLanguageSolitaire::GetLanguageStringById(kTitleText);
    UISuccessfulSolitaire::content = Content();
    UISuccessfulSolitaire::type = icon;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}
