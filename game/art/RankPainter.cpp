/*
 * Paints leaderboard portraits, frames and medals whose look is worked out entirely from the
 * number at the end of the sprite name. Register installs one painter per name prefix; at paint
 * time IndexOf reads the number and the painter clamps it, so a bad name still gives a picture.
 * Divisions and remainders of that number pick entries from the colour tables, which makes the
 * same name look the same each time. Changing a table's length or order therefore changes existing
 * pictures.
 */
#include "game/art/RankPainter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/IconBody.h"
#include "game/art/IconGrid.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

constexpr std::array<Color, 6> kBackdrops = {Color::Hex(0x5AC8FA), Color::Hex(0xFFCC00), Color::Hex(0x4CD964),
                                             Color::Hex(0xFF4FA3), Color::Hex(0xAF7AF5), Color::Hex(0xFF9F43)};
constexpr std::array<Color, 5> kSkins = {Color::Hex(0xFFE0C2), Color::Hex(0xF2C29B), Color::Hex(0xD9A06F),
                                         Color::Hex(0xA86E45), Color::Hex(0x7A4A2A)};
constexpr std::array<Color, 6> kHair = {Color::Hex(0x3B2414), Color::Hex(0x1A1A1A), Color::Hex(0xE3B24F),
                                        Color::Hex(0xB5451B), Color::Hex(0x7D5534), Color::Hex(0xC9CED6)};
// Used for the frame rings and also for the clothes in Avatar. Its length sets how many frames
// share one style in Frame.
constexpr std::array<Color, 10> kRings = {Color::Hex(0xF5A623), Color::Hex(0x2F80ED), Color::Hex(0x2EA44F),
                                          Color::Hex(0xFF3B30), Color::Hex(0x9B51E0), Color::Hex(0xFF4FA3),
                                          Color::Hex(0x00B8A9), Color::Hex(0x8A4B12), Color::Hex(0xC0C6CF),
                                          Color::Hex(0x1A1A1A)};
// In order of place: entry 0 is for place 1.
constexpr std::array<Color, 3> kMedals = {Color::Hex(0xFFCC00), Color::Hex(0xC0C6CF), Color::Hex(0xCD7F32)};

Color Of(PaletteRole r) { return Palette::Of(r); }

template <class F>
void Shape(PixelCanvas& c, const IconGrid& g, const F& sdf, Color body) {
    IconBody::Fill(c, g, sdf, body, 0.25f);
}

template <class F>
void Flat(PixelCanvas& c, const F& sdf, Color body) {
    SpritePainter::Fill(c, sdf, Paint::Solid(body));
}

// Hair over the top of the head, one of five cuts.
void Hair(PixelCanvas& c, const IconGrid& g, int cut, Color colour) {
    // A circle slightly larger than the head, cut off below y 24, so it covers the forehead and
    // stops above the eyes at y 31.
    auto cap = [&](float x, float y) {
        return std::max(Sdf::Circle(x, y, g.X(32), g.Y(29), g.L(17)), y - g.Y(24));
    };
    switch (cut) {
    case 0: Shape(c, g, cap, colour); break;
    case 1: // long, down both sides
        Shape(c, g, [&](float x, float y) {
            // The box spans x 14 to 50; the negated term removes everything within 12 of the
            // centre, leaving strips at 14 to 20 and 44 to 50 that frame the face.
            return std::min(cap(x, y), std::max(Sdf::RoundBox(x, y, g.X(32), g.Y(36), g.L(18), g.L(12), g.L(4)),
                                                -(std::abs(x - g.X(32)) - g.L(12))));
        }, colour);
        break;
    case 2: // a bun on top
        Shape(c, g, [&](float x, float y) { return std::min(cap(x, y), Sdf::Circle(x, y, g.X(32), g.Y(11), g.L(7))); },
              colour);
        break;
    case 3: { // spikes
        // The outer points reach down to y 26, below the cap's cut at 24, so the spikes join the
        // cap without a gap.
        const Vec2 spikes[7] = {{g.X(15), g.Y(26)}, {g.X(20), g.Y(8)},  {g.X(27), g.Y(18)}, {g.X(33), g.Y(5)},
                                {g.X(39), g.Y(18)}, {g.X(46), g.Y(8)}, {g.X(49), g.Y(26)}};
        Shape(c, g, [&](float x, float y) { return std::min(cap(x, y), Sdf::Polygon(x, y, spikes, 7)); }, colour);
        break;
    }
    // Reached for cut 4, since Avatar passes a value from 0 to 4.
    default: // a cap with a peak
        Shape(c, g, [&](float x, float y) {
            return std::min(cap(x, y), Sdf::RoundBox(x, y, g.X(40), g.Y(23), g.L(14), g.L(3), g.L(2)));
        }, colour);
        break;
    }
}

} // namespace

int RankPainter::IndexOf(std::string_view name) {
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    int value = -1;
    // from_chars leaves value untouched when there are no digits or the number overflows an int,
    // so both cases return -1. "rank_avatar_12" gives 12.
    std::from_chars(name.data() + start, name.data() + name.size(), value);
    return value;
}

void RankPainter::Avatar(PixelCanvas& c, int index) {
    const IconGrid g(c);
    // For index 7 the picks are backdrop 1, skin 2, clothes 2, hair cut 3 and hair colour 1. The
    // different divisors keep these features from changing in step.
    const int n = std::clamp(index, 0, kAvatars - 1);
    // Backdrop and skin follow the index by 6 and by 5, so the 30 pairs all differ.
    Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(29)); },
          kBackdrops[n % kBackdrops.size()]);
    const Color skin = kSkins[n % kSkins.size()];
    Shape(c, g, [&](float x, float y) {
        // Intersecting with a circle of 28 keeps the shoulders inside the backdrop of radius 29.
        const float shoulders = std::max(Sdf::Circle(x, y, g.X(32), g.Y(70), g.L(24)),
                                         Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)));
        return shoulders;
    }, kRings[(n / 3) % kRings.size()]);
    Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(31), g.L(14)); }, skin);
    const Color ink = Of(PaletteRole::CardBlack);
    Flat(c, [&](float x, float y) {
        return std::min(Sdf::Circle(x, y, g.X(27), g.Y(31), g.L(1.8f)), Sdf::Circle(x, y, g.X(37), g.Y(31), g.L(1.8f)));
    }, ink);
    Flat(c, [&](float x, float y) {
        const float arc = std::abs(Sdf::Circle(x, y, g.X(32), g.Y(33), g.L(6))) - g.L(1.1f);
        // Keeps only the part of the ring below y 37, which leaves a smile.
        return std::max(arc, g.Y(37) - y);
    }, ink);
    // Hair goes on last because it has to overlap the top of the face.
    Hair(c, g, (n / 2) % 5, kHair[(n / 5) % kHair.size()]);
}

void RankPainter::Frame(PixelCanvas& c, int index) {
    const IconGrid g(c);
    const int n = std::clamp(index, 0, kFrames - 1);
    const Color ring = kRings[n % kRings.size()];
    const float cx = g.X(32), cy = g.Y(32);
    auto band = [&](float x, float y) { return std::abs(Sdf::Circle(x, y, cx, cy, g.L(28))) - g.L(3.2f); };
    Shape(c, g, band, ring);
    // Ten colours per style: index 23 gives ring colour 3 and style 2, while 0 to 9 stay plain
    // rings.
    const int style = n / static_cast<int>(kRings.size());
    if (style == 1) { // studs around the ring
        for (int i = 0; i < 8; ++i) {
            const float a = kPi * 2 * static_cast<float>(i) / 8;
            // Studs sit 45 degrees apart on the ring's middle line, the first at the right. With
            // radius 3.4 they reach 31.4 from the centre, just inside the 64-unit square.
            const float sx = cx + std::cos(a) * g.L(28), sy = cy + std::sin(a) * g.L(28);
            Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, sx, sy, g.L(3.4f)); }, Of(PaletteRole::Coin));
        }
    } else if (style == 2) { // a crown on top and a star below
        const Vec2 crown[7] = {{g.X(20), g.Y(9)},  {g.X(20), g.Y(-1)}, {g.X(26), g.Y(4)}, {g.X(32), g.Y(-3)},
                               {g.X(38), g.Y(4)}, {g.X(44), g.Y(-1)}, {g.X(44), g.Y(9)}};
        Shape(c, g, [&](float x, float y) { return Sdf::Polygon(x, y, crown, 7); }, Of(PaletteRole::Coin));
        Shape(c, g, [&](float x, float y) { return Sdf::Star(x, y, cx, g.Y(60), g.L(6), g.L(2.6f)); }, Of(PaletteRole::Coin));
    }
}

void RankPainter::Medal(PixelCanvas& c, int place) {
    const IconGrid g(c);
    // Clamping comes before the subtraction, so a name without a number (-1) falls back to the
    // first medal and never indexes outside the table.
    const Color metal = kMedals[static_cast<size_t>(std::clamp(place, 1, 3) - 1)];
    Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(27)); }, metal);
    // A plain inner face: the place number is written over it.
    Shape(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(19)); },
          SpritePainter::Lighter(metal, 0.45f));
}

void RankPainter::Register(SpriteRegistry& reg) {
    const Vec2 size{64, 64};
    // One entry serves every number with this prefix; the full name is handed to the painter,
    // which is where the index comes from.
    reg.RegisterPrefix("rank_avatar_", [](PixelCanvas& c, std::string_view name, float) { Avatar(c, IndexOf(name)); },
                       size);
    reg.RegisterPrefix("rank_frame_", [](PixelCanvas& c, std::string_view name, float) { Frame(c, IndexOf(name)); },
                       size);
    reg.RegisterPrefix("rank_medal_", [](PixelCanvas& c, std::string_view name, float) { Medal(c, IndexOf(name)); },
                       size);
}
