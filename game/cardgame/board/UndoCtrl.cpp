/*
 * Sets the animator's status from whether the undo stack is empty, at Start and on every
 * actionChange.
 */
#include "game/cardgame/board/UndoCtrl.h"

#include "engine/core/Log.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

void UndoCtrl::Awake() {
    // Registered by name, so the cue can be invoked by string.
    RegisterMethod("DelayShow", [this] { DelayShow(); });
    SolitaireMatchUndo::actionChange.Add(this, [this] { RefreshContent(); });
}

void UndoCtrl::RefreshContent() {
    auto* a = animator.Get();
    if (!a) return;
    if (SolitaireMatchUndo::IsEmpty()) {
        a->SetInteger("status", kHidden);
        engine::Log::Debug("hide");
    } else if (a->GetInteger("status") != kShown) {
        // Written only on a change, so further records leave the status alone.
        a->SetInteger("status", kShown);
    }
}

void UndoCtrl::DelayShow() {
    if (auto* a = animator.Get()) a->SetTrigger("show");
}
