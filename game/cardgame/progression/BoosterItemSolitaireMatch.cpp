/*
 * Connects a booster button to the board of a running level. While enabled it redraws when
 * boosters are received, and an Undo button also follows the undo state. A tap is first checked,
 * then paid for in coins or from the count, then the board effect runs and the button is redrawn.
 */
#include "game/cardgame/progression/BoosterItemSolitaireMatch.h"

#include "engine/core/Log.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIAddMoves.h"

void BoosterItemSolitaireMatch::OnEnable() {
    BoosterModel& model = BoosterModel::Instance();
    // The callbacks hold a bare this, so OnDisable has to end these subscriptions before the
    // button can go away.
    received = model.actionAddCountOrTime.Subscribe([this] { RefreshContent(); });
    if (type == BoosterType::Undo) {
        undoPermission = SolitaireMatchUndo::canUndoChanged.Subscribe([this] { RefreshButtonEnable(); });
        undoStack = SolitaireMatchUndo::actionChange.Subscribe([this] { RefreshButtonEnable(); });
    }
    BoosterButton::OnEnable();
}

void BoosterItemSolitaireMatch::OnDisable() {
    BoosterButton::OnDisable();
    received.Reset();
    undoPermission.Reset();
    undoStack.Reset();
}

std::string BoosterItemSolitaireMatch::CountText(int count) const {
    return (type == BoosterType::Undo ? "X" : "") + std::to_string(count);
}

void BoosterItemSolitaireMatch::RefreshContent() {
    BoosterButton::RefreshContent();
    const BoosterModel& model = BoosterModel::Instance();
    if (type == BoosterType::Undo && model.IsUnLocked(type) && model.GetUnlimitedLeftTime(type) < 1) RefreshButtonEnable();
}

void BoosterItemSolitaireMatch::RefreshButtonEnable() {
    if (auto* b = buttonBooster.Get()) b->SetInteractable(SolitaireMatchUndo::CanUndoNow());
}

void BoosterItemSolitaireMatch::OnButtonBoosterTyped() {
    BoosterModel& model = BoosterModel::Instance();
    // Comes before any payment, so a tap with nothing to take back costs neither coins nor a
    // booster.
    if (type == BoosterType::Undo && !SolitaireMatchUndo::CanUndoNow()) {
        engine::Log::Debug("######################can't undo ");
        return;
    }
    if (model.GetUnlimitedLeftTime(type) > 0) return;
    UISound::ButtonTaped();
    if (model.GetCount(type) <= 0) {
        // The level screen charges coins whatever the booster's price is kept in.
        if (!PayOne(true)) return;
        // A booster bought in a level is used at once and never enters the count; elsewhere it is
        // added to the count and selected.
        if (isInGameUse) {
            UseBooster();
        } else {
            model.ChangeCount(type, 1, false);
            model.SetChecked(type, true);
        }
    } else if (isInGameUse) {
        UseBooster();
        // The bonus flag has no effect on a negative count. Spending the last one, 1 to 0, also
        // clears the selection.
        model.ChangeCount(type, -1, true);
    } else {
        model.SetChecked(type, !model.IsChecked(type));
    }
    RefreshContent();
}

// Closes the out-of-moves panel a booster was used over; the mascot stops looking scared.
void BoosterItemSolitaireMatch::CloseOutOfMoves() {
    UIManager::Instance().ClosePanel();
    if (UIAddMoves::Instance())
        if (auto* mascot = GameCharacter::Instance()) mascot->ShowIdleAnimation();
}

// Runs the effect only; counting and paying are left to the tap handler. Types without a case do
// nothing here.
void BoosterItemSolitaireMatch::UseBooster() {
    switch (type) {
    case BoosterType::Wild:
        if (auto* b = boosters.Get()) b->AddJokerToReserveCards(transform().localPosition());
        CloseOutOfMoves();
        break;
    case BoosterType::Undo:
        if (auto* u = undo.Get()) u->Undo();
        break;
    case BoosterType::Fireworks:
        if (auto* b = boosters.Get()) b->StartFireworks(gameObject()->ref());
        CloseOutOfMoves();
        break;
    default: break;
    }
}
