#pragma once
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpritePainter.h"
#include "game/art/IconGrid.h"

// The body most icons are drawn with: their colour lit from above, a lighter shade at `top`
// down to the colour itself at `bottom` (grid units), inside a darker outline.
struct IconBody {
    template <class F>
    static void Fill(engine::PixelCanvas& c, const IconGrid& g, const F& sdf, engine::Color body, float light = 0.3f,
                     float top = 4, float bottom = 60) {
        using engine::SpritePainter;
        SpritePainter::Outlined(c, sdf, engine::Paint::Vertical(SpritePainter::Lighter(body, light), body, g.Y(top), g.Y(bottom)),
                                SpritePainter::Darker(body, 0.45f), g.Outline());
    }
};
