#pragma once
#include <string>

namespace engine {

// Draws the loaded scenes' UI trees (UIDrawList order) once per frame.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws the frame (not yet shown).
    virtual void Render() = 0;
    // Shows the drawn frame (a window flips; off-screen targets do nothing).
    virtual void Present() {}
    // Writes the last drawn frame as PNG; call after Render, before Present.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Draw calls of the last Render.
    virtual int drawCalls() const = 0;
};

} // namespace engine
