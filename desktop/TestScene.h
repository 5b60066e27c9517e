#pragma once

// The engine's own check scene: every script the game's texts use, the
// card faces and the widgets, drawn in the game's look. Shown until the
// game's scenes take over, and by the window tests.
class TestScene {
public:
    static constexpr const char* kName = "engine_test";
    static void Register();
};
