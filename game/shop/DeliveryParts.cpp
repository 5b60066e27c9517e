/*
 * Shows a delivery's state on the widget's objects, with either the not-bought or the bought look
 * active.
 */
#include "game/shop/DeliveryParts.h"

#include "game/app/MultiLanguage.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/app/ViewText.h"
#include "game/shop/DeliveryModel.h"

namespace {
constexpr int kLeftText = 13;

void ShowText(const engine::Ref<engine::Text>& text, bool on) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(on);
}
} // namespace

void DeliveryParts::Show(const DeliveryModel& model) const {
    const bool bought = model.HasBought();
    ViewShow::Set(objNotBuy, !bought);
    ViewShow::Set(objHaveBuy, bought);
    if (!bought) return;
    ViewText::Set(textLeftCoins, std::to_string(model.LeftCoins()) + MultiLanguage::GetLanguageStringById(kLeftText));
    // The label follows IsDue but the button follows CanCollect. Until server time is there, a due
    // collect shows its label on a button that cannot be pressed.
    const bool due = model.IsDue();
    ShowText(textCollect, due);
    ShowText(textLeftTime, !due);
    if (!due) ViewText::Set(textLeftTime, Utility::GetFullTimeSting(static_cast<float>(model.SecondsToNextCollect())));
    if (engine::Button* button = buttonCollect.Get()) button->SetInteractable(model.CanCollect());
}
