#pragma once
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {

class SpriteRegistry;

// Panels, buttons, progress bars and the plain tintable shapes.
class PanelPainter {
public:
    static void Register(SpriteRegistry& registry);

    static void Panel(PixelCanvas& c, float ppu, bool titleBar);
    static void Inset(PixelCanvas& c, float ppu);
    // kind: "primary", "secondary", "warning", "disabled".
    static void Button(PixelCanvas& c, float ppu, std::string_view kind);
    static void Bar(PixelCanvas& c, float ppu, std::string_view kind);
};

} // namespace engine
