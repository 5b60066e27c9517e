#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The card game's level numbers and records. So far only the running level's moves counter
// and the highest open level are kept here; the level, score, points and per-level records
// are not yet.
class LevelDataManager : public BaseSingleton<LevelDataManager> {
public:
    static constexpr const char* kOpenLevelCountKey = "open_level_count";

    // Raised by every write of CurrentMoves.
    static inline engine::Action<> movesChangeAction;

    int CurrentMoves() const { return currentMoves; }
    void SetCurrentMoves(int moves);

    // The highest level the player may play, read afresh from the store (1 on a fresh one).
    int OpenLevelsCount();
    void SetOpenLevelsCount(int count);

private:
    int currentMoves = 0;
    int openLevelsCount = 1;
};
