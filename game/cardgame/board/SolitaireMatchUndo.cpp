/*
 * Keeps the undo history as one process-wide stack whose entries are either a finished record or a
 * held place. Push adds finished records at once, while Reserve and Fill split the work for a
 * record that completes later. The held counter follows unfilled places, so CanUndoNow needs no
 * search.
 */
#include "game/cardgame/board/SolitaireMatchUndo.h"

#include <algorithm>

#include "game/app/SingletonRegistry.h"

struct SolitaireMatchUndo::Entry {
    std::optional<SolitaireMatchUndo> record; // empty while its place is held
    Ticket ticket = 0;
};

struct SolitaireMatchUndo::State {
    std::vector<Entry> stack; // the top is last
    bool canDoUndo = true;
    Ticket nextTicket = 1;
    size_t held = 0;
};

SolitaireMatchUndo::State& SolitaireMatchUndo::state() {
    static State s;
    // This static is initialised once, so the reset is registered a single time, on first use of
    // the state. The reset also drops the handlers of both actions.
    static const bool registered = (SingletonRegistry::Add([] {
                                        s = State{};
                                        actionChange.Clear();
                                        canUndoChanged.Clear();
                                    }),
                                    true);
    (void)registered;
    return s;
}

// The ticket counter runs on, so a ticket from before the clearing can't match a place reserved
// after it. The permission flag also keeps its value.
void SolitaireMatchUndo::Init() {
    state().stack.clear();
    state().held = 0;
}

void SolitaireMatchUndo::Push(SolitaireMatchUndo record) {
    state().stack.push_back({std::move(record), 0});
    actionChange();
}

std::optional<SolitaireMatchUndo> SolitaireMatchUndo::Pop() {
    auto& stack = state().stack;
    // Only the top is checked here: with a held place below a filled record, Pop still gives that
    // record. CanUndoNow is what rules this out.
    if (stack.empty() || !stack.back().record) return std::nullopt;
    std::optional<SolitaireMatchUndo> top = std::move(stack.back().record);
    stack.pop_back();
    if (stack.empty()) actionChange();
    return top;
}

void SolitaireMatchUndo::Clear() {
    Init();
    actionChange();
}

SolitaireMatchUndo::Ticket SolitaireMatchUndo::Reserve() {
    State& s = state();
    const Ticket t = s.nextTicket++;
    s.stack.push_back({std::nullopt, t});
    ++s.held;
    canUndoChanged();
    return t;
}

void SolitaireMatchUndo::Fill(Ticket ticket, SolitaireMatchUndo record) {
    State& s = state();
    // Searched by ticket because other records may have landed above the place, which keeps its
    // position when filled.
    const auto it = std::find_if(s.stack.begin(), s.stack.end(),
                                 [ticket](const Entry& e) { return !e.record && e.ticket == ticket; });
    if (it == s.stack.end()) return;
    it->record = std::move(record);
    --s.held;
    actionChange();
    canUndoChanged();
}

bool SolitaireMatchUndo::CanDoUndo() { return state().canDoUndo; }

void SolitaireMatchUndo::SetCanDoUndo(bool can) {
    state().canDoUndo = can;
    canUndoChanged();
}

bool SolitaireMatchUndo::CanUndoNow() {
    const State& s = state();
    return s.canDoUndo && !s.stack.empty() && s.held == 0;
}

bool SolitaireMatchUndo::IsEmpty() { return state().stack.empty(); }
size_t SolitaireMatchUndo::Count() { return state().stack.size(); }

const SolitaireMatchUndo* SolitaireMatchUndo::Peek() {
    const auto& stack = state().stack;
    return stack.empty() || !stack.back().record ? nullptr : &*stack.back().record;
}
