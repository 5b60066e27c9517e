#pragma once
#include "engine/core/GameObject.h"

class BoardBoosters;
class BoardUndo;
class SolitaireMatch;

// The level view's in-level boosters: the board's booster effects, the Fireworks templates
// and the three booster buttons (Wild, Fireworks, Undo), and the small templates they create
// (the joker's back light, the rocket and its blast).
class LevelBoosterBarTemplate {
public:
    static constexpr float kButtonSize = 104;

    static void Register();
    // Builds the bar under `view` for `board` (not yet dealt).
    static engine::GameObject* Build(engine::GameObject* view, SolitaireMatch& board, BoardUndo& undo);

private:
    static engine::GameObject* BuildButton(engine::GameObject* bar, int type, engine::Vec2 at, BoardBoosters& boosters,
                                           BoardUndo& undo);
    static void AddUndoLook(engine::GameObject* button);
    static engine::GameObject* BuildRocket(engine::GameObject* parent);
};
