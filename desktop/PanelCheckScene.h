#pragma once
#include <functional>

// The shell's panels one at a time over a plain backdrop, opened through the panel manager as
// the game opens them: "settings", "settings_mall", "language", "reward", "reward_card", "toast", and the
// game's home view with its settings open, "settings_home", and the game switched to its
// level-finished view, "finish_home".
class PanelCheckScene {
public:
    static void Register();
    // A check screen that starts the game and does `then` once the home view has settled.
    static void RegisterOnTheHomeView(const char* scene, std::function<void()> then, std::function<void()> before = {});
};
