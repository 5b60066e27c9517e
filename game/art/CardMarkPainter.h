#pragma once

namespace engine {
class PixelCanvas;
class SpriteRegistry;
}

// The board's card marks around the card faces (game/art/CardPainter paints the faces):
//   card_blank      a face with no number or suit
//   card_turnover   the turnover card: a card back with a gold turning arrow
//   card_select     the gold frame of a selected card
//   card_glow       the soft hint glow around a card
//   card_shadow     the shadow under a lifted card
//   card_slot       the faint outline of an empty pile
class CardMarkPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Blank(engine::PixelCanvas& c);
    static void Turnover(engine::PixelCanvas& c);
    static void Frame(engine::PixelCanvas& c, float width, float alpha);
    static void Shadow(engine::PixelCanvas& c);
    static void Slot(engine::PixelCanvas& c);
};
