#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BoardHints;
class BoardMotion;
class BoardObstacles;
class CardController;
class SolitaireMatch;

// Taps on the board become a selection; two selected cards pair off (or merge), and each card
// of a pair goes its way: to the matched pile, onto the stock (a joker's partner), or it only
// loses its bandage. What a pair sets off follows: obstacles, score, hints, undo, the end check.
class BoardSelection : public engine::Component {
public:
    static constexpr float kMatchedFlightStart = 1.0f / 3.0f;
    static constexpr float kMatchedFlight = 0.5f;
    static constexpr float kStockFlight = 0.5f;
    static constexpr float kUndoRecordDelay = 0.8f;

    void DoSelect(CardController* card);
    void MoveToMatched(CardController* card);
    // A joker's partner onto the top of the stock, face down.
    void TableCardToToLeftCards(CardController* card);
    void NotifyQuestCardedRemoveTable(const CardController& card);
    // The selected card is let go at once.
    void ClearSelection();

    // Whether a pointer position in window pixels (from the bottom-left corner) lies in the
    // board's central area, where a tap on nothing clears the selection.
    static bool IsInCentralArea(engine::Vec2 px, engine::Vec2 window);

protected:
    void Awake() override;
    void Update() override;

private:
    SolitaireMatch& Board() const;
    BoardObstacles& Obstacles() const;
    BoardHints& Hints() const;
    BoardMotion& Motion() const;
    void OnTableCardTapped(CardController* card);
    void OnEmptyTapped(engine::Vec2 px);
    void ResolvePair(CardController* first, CardController* second);
    int ApplyFate(CardController* card, int fate);
    void CheckTableCleared();
};
