#pragma once

namespace engine {
class GameObject;
}

// The level view "ViewSolitaireMatch": the table felt, the board with its piles and anchors,
// the catch-all button of the input gate, the tutorial mask and the level HUD.
//
// Canvas layout (720 x 1280, origin at the centre, y up): the table fills the middle; the
// stock lies at the lower left and fans out leftwards from its anchor, the open pile to its
// right, matched cards fly to the lower right; the HUD runs along the top.
class ViewSolitaireMatchTemplate {
public:
    static constexpr const char* kName = "ViewSolitaireMatch";

    static void Register();
    static engine::GameObject* Build(engine::GameObject* parent);
};
