#pragma once
#include "engine/core/GameObject.h"

class Combo;
class SolitaireMatch;

// The level view's score parts, built onto the view: the score keeper with its counter, the
// star bar, the points counter, the combo banner and the coin bonus bar, and the small
// templates they create (point labels, gold pieces, star sparkles); the board's undo, which
// takes back the points, the banner step and the bonus of an undone pair; and the boosters.
class LevelScoreHudTemplate {
public:
    static void Register();
    // Builds the parts under `view` for `board` (not yet dealt); returns their root.
    static engine::GameObject* Build(engine::GameObject* view, SolitaireMatch& board);

private:
    static void BuildStars(engine::GameObject* hud);
    static Combo* BuildCombo(engine::GameObject* hud);
    static void BuildCoinBonus(engine::GameObject* hud, engine::GameObject* goldTarget);
    static engine::GameObject* BuildGoldPiece(engine::GameObject* parent);
    static engine::GameObject* BuildGlow(engine::GameObject* parent, float size, const char* name);
};
