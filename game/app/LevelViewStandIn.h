#pragma once

// Stands in for the level view "ViewSolitaireMatch" until the board registers
// its own: an empty table with a way back to the map. Registered only when no
// level view is.
class LevelViewStandIn {
public:
    static constexpr const char* kPath = "ViewSolitaireMatch";
    static void RegisterUnlessPresent();
};
