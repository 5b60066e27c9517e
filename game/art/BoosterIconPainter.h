#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The icons of the boosters chosen before a level and of the five extra cards, on a rounded
// square (the in-level boosters stand on a disc), 64-unit design square:
//   icon_booster_turnover   a face card turned over a card back
//   icon_booster_add3       three card backs fanned, "+3"
//   icon_booster_joker      a card with the joker's star
//   icon_booster_add5       five card backs fanned, "+5"
class BoosterIconPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Turnover(engine::PixelCanvas& c);
    static void AddCards(engine::PixelCanvas& c, int count);
    static void Joker(engine::PixelCanvas& c);
};
