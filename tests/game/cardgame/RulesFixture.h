#pragma once
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "BoardFixture.h"

namespace qvtest {

// A board dealt from a level written in the test with a fixed deck, so every card is known, and
// played by taps on the cards' places.
class RulesFixture : public BoardFixture {
protected:
    // Card ids of the fixed deck.
    static int S(int n) { return n; }
    static int H(int n) { return 13 + n; }
    static int C(int n) { return 26 + n; }
    static int D(int n) { return 39 + n; }
    static constexpr int kJoker = 53;

    // Table card at grid place (col 0..5, row 0..3) with a card code; none overlaps another.
    static CardRow At(int col, int row, int code = 1) { return {code, 85 + col * 110, 1150 - row * 160}; }

    // Deals `rows` with the table's numbered cards taking `deck` first (in row order) and the rest
    // going to the stock (its first entry on top). `deck` needs 11 entries or more to be used as
    // given. Runs until the board takes taps and the uncovered cards face up.
    SolitaireMatch* Deal(int level, const std::vector<CardRow>& rows, const std::vector<int>& deck,
                         const std::string& extra = "", std::vector<int> stars = {100, 200, 300}) {
        PutLevel(level, LevelXml(rows, "shcd", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0, stars, 0, extra));
        std::string line = "{666,\t";
        for (int e : deck) line += std::to_string(e) + ", ";
        PutDeckText(level, line + "},");
        SolitaireMatch* board = Open(level);
        UntilResponding();
        RunFor(2.5f);
        return board;
    }

    SolitaireMatch& Board() { return *SolitaireMatch::Instance(); }
    CardController& Table(int i) { return *Board().tableCards.at(i); }

    // A tap on the card's place, then a frame.
    void Tap(const CardController& card) {
        Board().TapAt(card.transform().position().xy());
        Frames(1);
    }
    void TapStock() {
        Board().TapAt(Board().leftCards.at(0)->transform().position().xy());
        Frames(1);
    }
    // A tap on an empty spot in canvas units.
    void TapAt(engine::Vec2 canvas) {
        Board().TapAt(canvas);
        Frames(1);
    }

    static std::vector<UserAction> UndoKinds() {
        std::vector<UserAction> kinds;
        std::vector<SolitaireMatchUndo> popped;
        while (auto r = SolitaireMatchUndo::Pop()) {
            kinds.insert(kinds.begin(), r->userAction);
            popped.push_back(*r);
        }
        for (auto it = popped.rbegin(); it != popped.rend(); ++it) SolitaireMatchUndo::Push(*it);
        return kinds;
    }
};

} // namespace qvtest
