/*
 * Compares the board's stock size with the last written count each frame, and writes only changes,
 * the first included.
 */
#include "game/cardgame/board/StockCounter.h"

#include "game/cardgame/board/SolitaireMatch.h"

void StockCounter::LateUpdate() {
    const SolitaireMatch* board = SolitaireMatch::Instance();
    const int count = board ? static_cast<int>(board->leftCards.size()) : 0;
    if (count == shown) return;
    shown = count;
    if (auto* t = text.Get()) t->SetText(std::to_string(count));
}
