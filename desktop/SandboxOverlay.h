#pragma once
#include <string>

namespace engine {
class GameObject;
} // namespace engine

// The sandbox host's stand-in screens open in the game's panel chrome
// (PanelChrome) on a canvas above every game canvas, kept over scene loads.
class SandboxOverlay {
public:
    // Above anything the game sorts: the last sorting layer at the top order.
    static constexpr int kSortingOrder = 32767;

    // A full-screen root whose dimming mask fades in.
    static engine::GameObject* Open(const std::string& name);
};
