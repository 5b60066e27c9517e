/*
 * Passes the engine's end-of-frame and reset calls on to Input, through one shared instance.
 */
#include "engine/platform/InputFrameSystem.h"

#include "engine/platform/Input.h"

namespace engine {

void InputFrameSystem::EndFrame() { Input::EndFrame(); }

void InputFrameSystem::Reset() { Input::Reset(); }

InputFrameSystem& InputFrameSystem::Instance() {
    static InputFrameSystem system;
    return system;
}

} // namespace engine
