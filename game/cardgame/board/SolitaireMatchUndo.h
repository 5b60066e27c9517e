#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "game/cardgame/board/UserAction.h"

class CardController;

// One undo record, and the undo stack of the running level with its permission flag.
// A pair's record arrives a while after the pair (its cards are still flying), so its place
// is held on the stack from the pair on: the letters, vines and triangle merges the pair set
// off meanwhile land above it, and one undo takes the whole move back. While a place is held,
// nothing can be undone.
class SolitaireMatchUndo {
public:
    // Fates of a pair's cards (param, paramSecond of MatchTwoCards).
    static constexpr int kFateMatched = 0;
    static constexpr int kFateToStock = 1;
    static constexpr int kFateBandageOff = 2;

    explicit SolitaireMatchUndo(UserAction action) : userAction(action) {}

    UserAction userAction;
    std::vector<engine::Ref<CardController>> listCards;
    int param = 0;
    int paramSecond = 0;

    // Raised by Push, Clear, a Pop that empties the stack, and when a held place is filled.
    static inline engine::Action<> actionChange;
    // Raised by every set of CanDoUndo.
    static inline engine::Action<> canUndoChanged;

    // A new empty stack, when a board starts.
    static void Init();
    static void Push(SolitaireMatchUndo record);
    // The top record; none when the stack is empty or its top is a held place.
    static std::optional<SolitaireMatchUndo> Pop();
    static void Clear();

    // Holds a place for a record that is pushed later; its ticket fills it.
    using Ticket = int64_t;
    static Ticket Reserve();
    // Fills the held place (dropped when the stack was cleared meanwhile).
    static void Fill(Ticket ticket, SolitaireMatchUndo record);

    static bool CanDoUndo();
    static void SetCanDoUndo(bool can);
    static bool CanUndoNow();

    static bool IsEmpty();
    static size_t Count();
    // The record Pop would give; null when none.
    static const SolitaireMatchUndo* Peek();

private:
    struct Entry;
    struct State;
    static State& state();
};
