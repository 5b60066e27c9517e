#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"

class CardController;
class CoinBonus;
class SolitaireMatch;
class SolitareMatchScore;

// Takes the level's moves back, one undo record at a time, with the cards flying back to where
// they were. Side-effect records (letters, vines, triangle merges) take the next record back
// with them, so one undo takes back one whole move. While an undo animates, the board takes
// no tap, so no card in flight can be picked.
class BoardUndo : public MonoSingleton<BoardUndo> {
public:
    static constexpr float kMoveBack = 0.6f;
    static constexpr float kTurnBack = 1.0f / 3.0f;
    static constexpr float kMergeBack = 0.2f;

    // Set by the template.
    engine::Ref<SolitaireMatch> board;
    engine::Ref<SolitareMatchScore> score;
    engine::Ref<CoinBonus> coinBonus;

    // Subscribes to the board's stock moves (a draw is recorded, a turnover clears the stack).
    void Bind(SolitaireMatch& board);

    // False when nothing can be undone now.
    bool Undo();
    // A matched card back to the pile it was matched from.
    void CardMoveBack(CardController* card);

private:
    void UndoPair(const SolitaireMatchUndo& record);
    void UndoDraw();
    void UndoTriangleMerge(const SolitaireMatchUndo& record);
    void UndoFlags(const SolitaireMatchUndo& record, int flag);
    void UndoKindMerge(const SolitaireMatchUndo& record);
    // A card that a joker sent onto the stock back to the table (or the open pile it came from).
    void StockCardBack(CardController* card);
    void ShiftStock(int from, int places, float duration);
    void InsertOnTable(CardController* card);
    void TryUndoLeavesCards();
    // Undo may go on and the board takes taps again.
    void Settle();
    void ChainNext();

    int moving = 0; // cards still flying back
};
