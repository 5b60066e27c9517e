#pragma once

namespace engine {
class GameObject;
}

// The way from a view to the mall screen and back: a button on the view that shows the mall
// screen over it, built hidden under the view the first time; the screen's home button hides
// it again.
class MallEntrance {
public:
    static constexpr const char* kButtonName = "ButtonMall";
    static constexpr int kMallText = 47;

    static void AddTo(engine::GameObject* view);
    // The mall screen of a view, built on first use; none for no view.
    static engine::GameObject* ScreenOf(engine::GameObject* view);
};
