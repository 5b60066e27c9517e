#pragma once
#include "engine/core/GameObject.h"

class Combo;

// The level view's score parts, built onto the view: the score keeper with its counter, the
// star bar, the points counter, the combo banner and the coin bonus bar, and the small
// templates they create (point labels, gold pieces, star sparkles).
class LevelScoreHudTemplate {
public:
    static void Register();
    // Builds the parts under `view`; returns their root.
    static engine::GameObject* Build(engine::GameObject* view);

private:
    static void BuildStars(engine::GameObject* hud);
    static Combo* BuildCombo(engine::GameObject* hud);
    static void BuildCoinBonus(engine::GameObject* hud, engine::GameObject* goldTarget);
    static engine::GameObject* BuildGoldPiece(engine::GameObject* parent);
    static engine::GameObject* BuildGlow(engine::GameObject* parent, float size, const char* name);
};
