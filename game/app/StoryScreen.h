#pragma once

// The story scene's screen: three illustrated pages of how the farm by the river came to
// need the player's help, a button to turn them, and the curtain.
class StoryScreen {
public:
    static void Build();
};
