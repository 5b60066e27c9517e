#pragma once
#include "engine/core/GameObject.h"
#include "game/cardgame/board/MatchType.h"

// The point labels of scored pairs, one template per look: "ScoreAddItemNormal",
// "ScoreAddItemBlack", "ScoreAddItemRed" and the four "ScoreAddItemPerfect..." labels.
class ScoreAddItemTemplate {
public:
    // Seconds from a label's appearance to its cue to fly.
    static constexpr float kShowTime = 0.5f;

    static void Register();
    // The template of a pair class; null for classes that show no label.
    static const char* PathFor(MatchType type);
    // The text id of a colour label's word ("Black!", "Red Again!"), 0 for none.
    static int ColourTextId(MatchType type);

private:
    static engine::GameObject* Build(engine::GameObject* parent, MatchType look);
};
