#pragma once
#include <string>

namespace engine {

// Draws the loaded scenes' UI trees (UIDrawList order) once per frame.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws the frame (not yet shown) when its picture differs from the last
    // one drawn; see changed().
    virtual void Render() = 0;
    // Whether the last Render drew a new picture. When it did not, the one
    // shown still stands: there is nothing to present.
    virtual bool changed() const { return true; }
    // The next Render draws even an unchanged picture (the window was
    // uncovered, a screenshot is due).
    virtual void Invalidate() {}
    // Shows the drawn frame (a window flips; off-screen targets do nothing).
    virtual void Present() {}
    // Writes the last drawn frame as PNG; call after Render, before Present.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Geometry calls the last Render's picture takes (drawn or standing).
    virtual int drawCalls() const = 0;
};

} // namespace engine
