/*
 * Shows whether a free spin is due and carries a spin from the tap to its announcement.
 * OnButtonSpinTaped gets the sector from the model and hands it to BeginSpin; OnSpinEnd collects
 * the prize and schedules RefreshContent, which reads the model again.
 */
#include "game/liveops/UIDailyBoosterWheel.h"

#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/liveops/DailyBoosterWheelModel.h"

void UIDailyBoosterWheel::OnEnter() {
    RewardWheelPanel::OnEnter();
    // An earlier spin that was cut short is settled before the refresh reads the model.
    DailyBoosterWheelModel::Instance().PayCutShortSpin();
    RefreshContent();
}

void UIDailyBoosterWheel::RefreshContent() {
    const bool due = DailyBoosterWheelModel::Instance().GetNextSpinTime() == 0;
    SetSpinButton(due, due);
    if (auto* button = buttonSpin.Get()) button->gameObject()->SetActive(due);
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
    ViewShow::Set(objComeBackLater, !due);
}

void UIDailyBoosterWheel::OnButtonSpinTaped() {
    if (!TakesTaps()) return;
    UISound::ButtonTaped();
    const std::optional<int> sector = DailyBoosterWheelModel::Instance().Spin();
    // The day's spin is spent already (a second tap, a stale button): show it as spent.
    if (!sector) {
        RefreshContent();
        return;
    }
    BeginSpin(*sector);
}

void UIDailyBoosterWheel::OnSpinEnd() {
    // The prize is announced only when Collect reports success.
    if (DailyBoosterWheelModel::Instance().Collect()) DailyBoosterWheelModel::PrizeOf(rewardId).Announce();
    ReleaseSpinButton();
    Invoke("RefreshContent", kRefreshDelay);
}
