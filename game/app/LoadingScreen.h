#pragma once

namespace engine {
class GameObject;
}

// The loading scene's screen: the sky, the logo, the progress bar with its caption and a tip,
// and the loader that drives them.
class LoadingScreen {
public:
    static void Build();
    // The card-side loader's screen: the same backdrop with a filling bar.
    static void BuildSolitaire();

private:
    // The sky and the logo; the root canvas.
    static engine::GameObject* Backdrop();
    static engine::GameObject* Bar(engine::GameObject* root);
};
