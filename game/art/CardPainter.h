#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// Playing cards, 112 x 158 body units: "card_<suit>_<rank>" (suit h d s c,
// rank 1..13), "card_joker", "card_back".
class CardPainter {
public:
    struct Face {
        char suit = 'h'; // h d s c
        int rank = 1;    // 1 ace .. 13 king
    };
    static constexpr float kWidth = 112, kHeight = 158;

    static void Register(engine::SpriteRegistry& registry);
    // "card_h_12" -> {h, 12}; nothing for anything else.
    static std::optional<Face> ParseName(std::string_view name);
    static std::string RankText(int rank);
    static bool IsRed(char suit) { return suit == 'h' || suit == 'd'; }

    static void PaintFace(engine::PixelCanvas& c, Face face);
    static void PaintJoker(engine::PixelCanvas& c);
    static void PaintBack(engine::PixelCanvas& c);
    // A suit pip of height `size` centred on (cx, cy).
    static void Pip(engine::PixelCanvas& c, char suit, float cx, float cy, float size);
};
