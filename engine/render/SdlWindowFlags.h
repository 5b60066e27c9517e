#pragma once
#include <cstdint>

namespace engine {

// The window flags SDL's renderer for a window needs: a window made with
// them is kept as it is when the renderer starts, one made without is
// destroyed and mapped again. SDL only (no other engine code), so a bare
// SDL program can make its window the same way.
class SdlWindowFlags {
public:
    static uint32_t ForRenderer();
    // Picks SDL's own software renderer when GL could only run in software
    // (no graphics device, or software GL forced) and nobody named a
    // renderer; SDL's software renderer, however chosen, shows the window
    // system's own framebuffer. Called before the window is made.
    static void ChooseRenderer();
    // SDL's software renderer is the one asked for and the window's surface is
    // the window system's own: it draws into memory the CPU reaches, so a frame
    // can be drawn before the window exists, and a renderer made for the window
    // later (on a resize) is not refused.
    static bool DrawsInSoftware();
    // The choice itself: `hinted` is the renderer asked for (or none),
    // `softwareGl` the value of LIBGL_ALWAYS_SOFTWARE (or none).
    static bool WantsSoftware(const char* hinted, const char* softwareGl, bool hasGraphicsDevice);
    // A device a hardware GL driver could use is present (always true where
    // that cannot be told).
    static bool HasGraphicsDevice();

private:
    static bool SoftwareNamed();
};

} // namespace engine
