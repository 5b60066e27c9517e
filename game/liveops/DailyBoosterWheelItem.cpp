/*
 * Shows the booster wheel's entry in one of two looks: due, with a live button and the tip, or
 * waiting, with a countdown. The model's status event and each enabling redraw it from the model's
 * next spin time. A tap just opens the wheel's panel.
 */
#include "game/liveops/DailyBoosterWheelItem.h"

#include "engine/core/GameObject.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/liveops/DailyBoosterWheelModel.h"

namespace {

void Say(const engine::Ref<engine::Text>& text, int id) {
    if (auto* t = text.Get()) t->SetText(MultiLanguageSolitaire::GetLanguageStringById(id));
}

} // namespace

void DailyBoosterWheelItem::Awake() {
    // Listening lasts from Awake to OnDestroy, not just while enabled, so the event can bring back
    // an entry that RefreshContent has switched off.
    statusToken = DailyBoosterWheelModel::actioStatusChanged.Add(this, [this] { RefreshContent(); });
}

void DailyBoosterWheelItem::OnEnable() { RefreshContent(); }

void DailyBoosterWheelItem::OnDestroy() { DailyBoosterWheelModel::actioStatusChanged.Remove(statusToken); }

void DailyBoosterWheelItem::RefreshContent() {
    const DailyBoosterWheelModel& wheel = DailyBoosterWheelModel::Instance();
    gameObject()->SetActive(wheel.IsValid());
    const int s = wheel.GetNextSpinTime();
    // A stamp after the clock (the clock was set back) keeps the last look.
    if (s < 0) return;
    const bool due = s == 0;
    engine::Text* left = textLeftTime.Get();
    if (left && !due) left->SetText(Utility::GetWatchString(static_cast<float>(s)));
    // The text's parent is hidden rather than the text, so whatever frames the countdown goes with
    // it.
    if (left && left->gameObject()->parent()) left->gameObject()->parent()->SetActive(!due);
    Say(textButton, due ? kSpinText : kOpenText);
    Say(textDescription, due ? kSpinDescriptionText : kComeBackText);
    if (auto* button = buttonOpen.Get()) button->SetInteractable(due);
    ViewShow::Set(objTips, due);
}

void DailyBoosterWheelItem::OnButtonOpenTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyBoosterWheel);
}
