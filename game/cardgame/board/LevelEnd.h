#pragma once
#include "engine/core/Component.h"
#include "engine/sched/Coroutine.h"

class SolitaireMatch;

// How a level ends: with the table cleared (the stock's cards fly off for points and the win
// shows), or at a dead end (no stock left and no move on the table), where the out-of-moves
// offer opens.
class LevelEnd : public engine::Component {
public:
    static constexpr const char* kCheckGameEnd = "CheckGameEnd";
    static constexpr int kFewCards = 4;
    static constexpr float kFlyOffStep = 0.1f;
    static constexpr float kFlyOffTime = 0.6f;
    static constexpr int kFlyOffPoints = 10;

    // The dead-end check. It waits until no merge runs and no triangle scan is pending, so a
    // move they open up still counts.
    void CheckGameEnd();
    // The stock empty, cards on the table, and no pair or merge among them and the open pile.
    static bool IsDeadEnd(const SolitaireMatch& board);
    // The timed finish once the table is cleared.
    void DoFinishAnimation();

protected:
    void Awake() override;

private:
    SolitaireMatch& Board() const;
    engine::Coroutine CheckWhenSettled();
    engine::Coroutine FinishSequence();
    void OpenOutOfMoves();
    void FlyOff(int i);

    bool checkWaiting = false;
    int flyingOff = 0; // stock cards still on their way off
};
