/*
 * Runs the win-moves wheel from tap to prize. A tap asks WinMovesWheelModel for a sector, the base
 * panel turns the wheel to it, and OnSpinEnd collects the prize and either offers play on or
 * announces a booster. playOnOwed carries the offer from the spin to the play-on tap, and
 * shouldCheckPopUp then tells the close handler that the player played on.
 */
#include "game/liveops/UIWinMovesWheel.h"

#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/liveops/WinMovesWheelModel.h"

void UIWinMovesWheel::OnEnter() {
    RewardWheelPanel::OnEnter();
    // A prize left from an interrupted spin is settled before a new spin can be started.
    WinMovesWheelModel::Instance().PayCutShortSpin();
    playOnOwed = false;
    FireSpinTrigger(kNormalTrigger);
    RefreshContent();
}

void UIWinMovesWheel::RefreshContent() {
    SetSpinButton(true, true);
    if (auto* button = buttonSpin.Get()) button->gameObject()->SetActive(true);
    if (auto* close = buttonClose.Get()) close->SetInteractable(true);
    RefreshPriceLabels();
    // The offer is redrawn from playOnOwed, not cleared, so the delayed refresh after a booster
    // prize leaves it standing.
    ViewShow::Set(objPlayOn, playOnOwed);
}

void UIWinMovesWheel::RefreshPriceLabels() {
    const bool free = WinMovesWheelModel::Instance().IsFreeSpin();
    ViewShow::Set(objSpinFree, free);
    ViewShow::Set(objSpinGems, !free);
}

void UIWinMovesWheel::OnButtonSpinTaped() {
    if (!TakesTaps()) return;
    UISound::ButtonTaped();
    const std::optional<int> sector = WinMovesWheelModel::Instance().Spin();
    // Without a sector no spin starts, and the panel stays as it was, offer included.
    if (!sector) return;
    // An offer to play on waits out the spin; it is not the wheel's to take back.
    ViewShow::Set(objPlayOn, false);
    BeginSpin(*sector);
}

void UIWinMovesWheel::OnSpinEnd() {
    ReleaseSpinButton();
    if (WinMovesWheelModel::Instance().Collect()) {
        if (WinMovesWheelModel::IsPlayOn(rewardId)) {
            playOnOwed = true;
            UISound::Play(kPlayOnEffect);
        } else {
            WinMovesWheelModel::PrizeOf(rewardId).Announce();
            Invoke("RefreshContent", kRefreshDelay);
        }
    }
    // This also brings back an offer from an earlier spin that was hidden while the wheel turned,
    // even if this spin won a booster.
    ViewShow::Set(objPlayOn, playOnOwed);
    // A free spin just spent shows the price of the next one at once.
    RefreshPriceLabels();
}

void UIWinMovesWheel::OnButtonPlayOnTaped() {
    if (!playOnOwed || !TakesTaps()) return;
    // Cleared before the cards are dealt, so a second tap during the close deals nothing.
    playOnOwed = false;
    ViewShow::Set(objPlayOn, false);
    UISound::ButtonTaped();
    UIAddMoves::AddCardsToStock(WinMovesWheelModel::kPlayOnCards);
    shouldCheckPopUp = true;
    Close();
}

// Played on, the out-of-moves panel beneath goes too: the level carries on.
void UIWinMovesWheel::OnCloseAnimationFinshied() {
    // The flag is copied and cleared before the base handler runs, so the base finds it unset and
    // a later plain close does not count as played on.
    const bool playedOn = shouldCheckPopUp;
    shouldCheckPopUp = false;
    UIBasePanel::OnCloseAnimationFinshied();
    if (!playedOn) return;
    if (UIBasePanel* addMoves = UIManager::Instance().GetPanel(UIPanelType::UIAddMoves))
        addMoves->OnCloseAnimationFinshied();
}
