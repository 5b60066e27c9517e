#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Panels, buttons and progress bars. Each is registered with borders for
// sliced images: a panel keeps its rounded corners, its drop shadow and its
// whole title bar at their own size however it is stretched.
class PanelPainter {
public:
    // Title bar height of a panel (as painted at its native size) and the
    // panel's slicing borders, in canvas units.
    static constexpr float kTitleBar = 96;
    static constexpr float kPanelTop = 100, kPanelBottom = 40, kPanelSide = 32;
    static constexpr engine::Vec2 kPanelNative{2 * kPanelSide + 32, kPanelTop + kPanelBottom + 32};

    static void Register(engine::SpriteRegistry& registry);

    static void Panel(engine::PixelCanvas& c, float ppu, bool titleBar);
    static void Inset(engine::PixelCanvas& c, float ppu);
    // kind: "primary", "secondary", "warning", "disabled".
    static void Button(engine::PixelCanvas& c, float ppu, std::string_view kind);
    static void Bar(engine::PixelCanvas& c, float ppu, std::string_view kind);
};
