#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The level HUD's own art, on a 64-unit design square unless told:
//   pip_s, pip_h, pip_c, pip_d                 suit pips alone
//   combo_banner_red, combo_banner_black       the combo ribbon (200 x 72)
//   icon_booster_wild, icon_booster_fireworks, icon_booster_undo
//   booster_slot                               the round base of a booster button (120 x 120)
//   star_glow                                  the soft light behind a lit star
//   icon_booster_badge                         the count badge on a booster button
//   firework_rocket                            the Fireworks rocket (36 x 72), nose up
class BoardHudPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Banner(engine::PixelCanvas& c, float ppu, bool red);
    static void Wild(engine::PixelCanvas& c);
    static void Fireworks(engine::PixelCanvas& c);
    static void Undo(engine::PixelCanvas& c);
    static void Slot(engine::PixelCanvas& c, float ppu);
    static void Glow(engine::PixelCanvas& c);
    static void CountBadge(engine::PixelCanvas& c);
    static void Rocket(engine::PixelCanvas& c, float ppu);
};
