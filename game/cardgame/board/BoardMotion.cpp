/*
 * Keeps the list of card motions in progress and ties undo to it: each begin switches undo off,
 * and removing the last entry switches it on.
 */
#include "game/cardgame/board/BoardMotion.h"

#include <algorithm>

#include "game/cardgame/board/SolitaireMatchUndo.h"

void BoardMotion::Begin(const CardController* card, Kind kind) {
    running.push_back({card, kind});
    SolitaireMatchUndo::SetCanDoUndo(false);
}

// Removes one entry a call, so a card begun twice needs two ends; an unlisted card changes
// nothing.
void BoardMotion::End(const CardController* card) {
    const auto it = std::find_if(running.begin(), running.end(), [card](const Running& r) { return r.card == card; });
    if (it == running.end()) return;
    running.erase(it);
    if (running.empty()) SolitaireMatchUndo::SetCanDoUndo(true);
}

bool BoardMotion::IsBusy(const CardController* card) const {
    return std::any_of(running.begin(), running.end(), [card](const Running& r) { return r.card == card; });
}

bool BoardMotion::Settled() const {
    return scans == 0 &&
           std::none_of(running.begin(), running.end(), [](const Running& r) { return r.kind == Kind::Merge; });
}
