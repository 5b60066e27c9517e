/*
 * Draws playing cards and reads which card to draw from the sprite name. Register maps the "card_"
 * prefix to a painter that passes the name to ParseName and then paints that face, or a
 * placeholder if the name is no card; the joker and the back have names of their own. PaintFace,
 * PaintJoker and PaintBack each lay down Body first and add the details over it. All measures are
 * in card units, scaled by Unit to the canvas.
 */
#include "game/art/CardPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"

using namespace engine;
namespace {

// Card units to pixels for this canvas.
float Unit(const PixelCanvas& c) {
    // The smaller ratio is used so that the details fit in both directions if the canvas has other
    // proportions than the card.
    return std::min(c.width() / CardPainter::kWidth, c.height() / CardPainter::kHeight);
}

void Body(PixelCanvas& c, Color face, Color edge, float edgeWidth) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float s = Unit(c);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 10 * s); },
        Paint::Solid(face), edge, edgeWidth);
}

Color SuitColor(char suit) {
    return Palette::Of(CardPainter::IsRed(suit) ? PaletteRole::CardRed : PaletteRole::CardBlack);
}

} // namespace

std::optional<CardPainter::Face> CardPainter::ParseName(std::string_view name) {
    // The shortest valid name, such as "card_h_7", has 8 characters. The length is tested before
    // name[6] is read, so a short name cannot be read past its end.
    if (!name.starts_with("card_") || name.size() < 8 || name[6] != '_') return std::nullopt;
    const char suit = name[5];
    if (suit != 'h' && suit != 'd' && suit != 's' && suit != 'c') return std::nullopt;
    const std::string_view digits = name.substr(7);
    int rank = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    // The number must use up the whole rest of the name, so "card_h_1x" fails, as do an
    // overflowing number and ranks outside 1 to 13. "card_d_12" gives suit d and rank 12.
    if (ec != std::errc() || end != digits.data() + digits.size() || rank < 1 || rank > 13) return std::nullopt;
    return Face{suit, rank};
}

std::string CardPainter::RankText(int rank) {
    switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
    }
}

void CardPainter::Pip(PixelCanvas& c, char suit, float cx, float cy, float size) {
    const Paint paint = Paint::Solid(SuitColor(suit));
    switch (suit) {
    case 'h': SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Heart(x, y, cx, cy, size); }, paint); break;
    case 'd':
        // These are half sizes, so a diamond of size 18 is 18 units high and about 13.7 wide.
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Diamond(x, y, cx, cy, size * 0.38f, size * 0.5f); }, paint);
        break;
    case 's': SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Spade(x, y, cx, cy, size); }, paint); break;
    // Clubs are the default, so a suit letter other than h, d or s is also drawn as a club.
    default: SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Club(x, y, cx, cy, size); }, paint); break;
    }
}

void CardPainter::PaintFace(PixelCanvas& c, Face face) {
    const float s = Unit(c);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Body(c, Palette::Of(PaletteRole::CardFace), Palette::Of(PaletteRole::CardEdge), std::max(1.0f, 1.5f * s));
    const Color ink = SuitColor(face.suit);
    const std::string rank = RankText(face.rank);
    // Among the ranks ParseName accepts, 10 alone has two characters; it is set smaller to fit the
    // corner.
    const float rankSize = (rank.size() > 1 ? 26 : 30) * s;
    // Index in the top-left corner and, turned, in the bottom-right one.
    SpritePainter::Label(c, rank, 18 * s, 20 * s, rankSize, ink, true);
    Pip(c, face.suit, 18 * s, 44 * s, 18 * s);
    SpritePainter::Label(c, rank, w - 18 * s, h - 20 * s, rankSize, ink, true, true);
    Pip(c, face.suit, w - 18 * s, h - 44 * s, 18 * s);
    if (face.rank >= 11) {
        // Court cards: a frame in the suit colour around the large pip.
        const float ow = std::max(1.0f, 2 * s);
        SpritePainter::Fill(
            c,
            [&](float x, float y) {
                // The absolute distance turns the filled box into a line of width ow along its
                // edge. The box measures 44 by 76 units.
                return std::fabs(Sdf::RoundBox(x, y, w / 2, h / 2, 22 * s, 38 * s, 6 * s)) - ow / 2;
            },
            Paint::Solid(Color{ink.r, ink.g, ink.b, 0.6f}));
    }
    // The large pip is painted after the frame, so it covers the line wherever the two meet.
    Pip(c, face.suit, w / 2, h / 2 + 4 * s, 56 * s);
}

void CardPainter::PaintJoker(PixelCanvas& c) {
    const float s = Unit(c);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Body(c, Palette::Of(PaletteRole::CardFace), Palette::Of(PaletteRole::CardEdge), std::max(1.0f, 1.5f * s));
    const Color badge = Palette::Of(PaletteRole::Joker);
    // The gradient spans exactly the disc, 36 units above and below the middle, so the full
    // shading shows on it.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, w / 2, h / 2, 36 * s); },
                            Paint::Vertical(SpritePainter::Lighter(badge, 0.25f), badge, h / 2 - 36 * s, h / 2 + 36 * s),
                            SpritePainter::Darker(badge, 0.35f), std::max(1.0f, 3 * s));
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Star(x, y, w / 2, h / 2 + 1 * s, 27 * s, 11 * s); },
                            Paint::Solid(Palette::Of(PaletteRole::Star)), Palette::Of(PaletteRole::StarDark),
                            std::max(1.0f, 2 * s));
    // The two loops pair each height with each side, which puts a small star in all four corners,
    // 18 units in from the edges.
    for (const float cy : {18 * s, h - 18 * s})
        for (const float cx : {18 * s, w - 18 * s})
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, cx, cy, 10 * s, 4 * s); },
                                Paint::Solid(badge));
}

void CardPainter::PaintBack(PixelCanvas& c) {
    const float s = Unit(c);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Body(c, Palette::Of(PaletteRole::CardBackBorder), Palette::Of(PaletteRole::CardEdge), std::max(1.0f, 1.0f * s));
    // Body has filled the card with the border colour, so the 7 units left outside this inner
    // panel become the border.
    const float inset = 7 * s;
    auto inner = [&](float x, float y) {
        return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - inset, h / 2 - inset, 6 * s);
    };
    SpritePainter::Fill(c, inner, Paint::Solid(Palette::Of(PaletteRole::CardBack)));
    // The diamond lattice: lines along both diagonals.
    const float period = 14 * s, half = std::max(0.6f, 1.1f * s);
    SpritePainter::Fill(
        c,
        [&](float x, float y) {
            // Lattice lines lie where u or v is a whole number, and the rounding below finds how
            // far the nearest one is, in periods.
            const float u = (x + y) / period, v = (x - y) / period;
            const float du = std::fabs(u - std::round(u)), dv = std::fabs(v - std::round(v));
            // Dividing by the root of 2 turns the step in x + y into the true distance across a
            // diagonal line. With s = 1, the point (10, 5) has x + y = 15, one past 14, so it is
            // 0.71 from a line; less 1.1 that is negative, and the point is painted.
            const float line = std::min(du, dv) * period / std::sqrt(2.0f) - half;
            // Adding 3 units to the panel's distance shrinks it, so the lattice stops 3 units
            // short of the panel's edge.
            return std::max(inner(x, y) + 3 * s, line);
        },
        Paint::Solid(Palette::Of(PaletteRole::CardBackLattice)));
    // Painted last, so the plain diamond covers the lattice in the middle.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Diamond(x, y, w / 2, h / 2, 18 * s, 26 * s); },
                            Paint::Solid(Palette::Of(PaletteRole::CardBack)), Palette::Of(PaletteRole::CardBackBorder),
                            std::max(1.0f, 2.5f * s));
}

void CardPainter::Register(SpriteRegistry& reg) {
    const Vec2 size{kWidth, kHeight};
    reg.RegisterPrefix(
        "card_",
        [](PixelCanvas& c, std::string_view name, float ppu) {
            if (const auto face = ParseName(name)) {
                PaintFace(c, *face);
            } else {
                // A wrong name still gets a visible picture, and the warning says which name it
                // was.
                Log::Warning("CardPainter: '" + std::string(name) + "' is not a card (card_<h|d|s|c>_<1..13>)");
                SpritePainter::Placeholder(c, ppu);
            }
        },
        size);
    // ParseName refuses "card_joker" and "card_back", as neither has an underscore at index 6, so
    // both need entries of their own beside the prefix.
    reg.Register("card_joker", [](PixelCanvas& c, std::string_view, float) { PaintJoker(c); }, size);
    reg.Register("card_back", [](PixelCanvas& c, std::string_view, float) { PaintBack(c); }, size);
}

