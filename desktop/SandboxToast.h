#pragma once
#include <string>

namespace engine {
class GameObject;
}

// A short note at the bottom of the screen that fades away by itself. It
// takes no taps: the game goes on under it.
class SandboxToast {
public:
    static constexpr float kSeconds = 2.2f;
    static constexpr float kFadeSeconds = 0.3f;

    // The toast's root object.
    static engine::GameObject* Show(const std::string& message);
};
