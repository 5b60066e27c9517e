#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/cardgame/progression/BoosterButton.h"

class BoardBoosters;
class BoardUndo;

// A booster button of the level screen (Wild, Fireworks, Undo): uses the booster at a tap,
// paying one booster or, with none owned, its price in coins. It stays usable over the
// out-of-moves panel, which a Wild or Fireworks closes.
class BoosterItemSolitaireMatch : public BoosterButton {
public:
    // The level view's board parts the booster acts on.
    engine::Ref<BoardBoosters> boosters;
    engine::Ref<BoardUndo> undo;

    void RefreshContent() override;
    void OnButtonBoosterTyped() override;
    void UseBooster();
    // The Undo button is usable exactly while a move can be taken back.
    void RefreshButtonEnable();

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string CountText(int count) const override;

private:
    void CloseOutOfMoves();

    engine::Subscription received, undoPermission, undoStack;
};
