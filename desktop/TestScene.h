#pragma once

// The engine's own check scene: every script the game's texts use, the
// card faces and the widgets, drawn in the game's look (`--scene check`).
class TestScene {
public:
    static constexpr const char* kName = "check";
    static void Register();
};
