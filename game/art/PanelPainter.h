#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Panels, buttons and progress bars.
class PanelPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Panel(engine::PixelCanvas& c, float ppu, bool titleBar);
    static void Inset(engine::PixelCanvas& c, float ppu);
    // kind: "primary", "secondary", "warning", "disabled".
    static void Button(engine::PixelCanvas& c, float ppu, std::string_view kind);
    static void Bar(engine::PixelCanvas& c, float ppu, std::string_view kind);
};
