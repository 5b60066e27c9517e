/*
 * Joins the wheel panel to its model: a tap asks the model for a sector, the wheel turns to it,
 * and the end of the spin collects the prize.
 */
#include "game/liveops/UILuckyWheel.h"

#include "game/app/UISound.h"
#include "game/liveops/LuckyWheelModel.h"

void UILuckyWheel::OnEnter() {
    RewardWheelPanel::OnEnter();
    LuckyWheelModel::Instance().PayCutShortSpin();
    RefreshContent();
}

void UILuckyWheel::RefreshContent() {
    SetSpinButton(true, true);
    if (auto* button = buttonSpin.Get()) button->gameObject()->SetActive(true);
}

void UILuckyWheel::OnButtonSpinTaped() {
    if (!TakesTaps()) return;
    UISound::ButtonTaped();
    if (const std::optional<int> sector = LuckyWheelModel::Instance().Spin()) BeginSpin(*sector);
}

void UILuckyWheel::OnSpinEnd() {
    // The prize is announced only when Collect returns true.
    if (LuckyWheelModel::Instance().Collect()) LuckyWheelModel::PrizeOf(rewardId).Announce();
    ReleaseSpinButton();
    Invoke("RefreshContent", kRefreshDelay);
}
