/*
 * Paints the obstacles that lie over a card, and the guide hand, from distance functions: min
 * joins shapes, max cuts one by another, and a negative result is inside. Most painters start from
 * a Body, which maps card units to canvas pixels and supplies the card outline used to trim
 * whatever would spill over its edge. Register wraps the painters in callbacks under their sprite
 * names, and only the leaves take a number from the name, through ParseLeaves. Nothing is
 * remembered between calls, so each painter can run alone and in any order.
 */
#include "game/art/ObstaclePainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/CardPainter.h"

using namespace engine;
namespace {

// Card units to pixels, the card body centred in the canvas.
struct Body {
    // `k` is pixels per card unit, the smaller of the two ratios so that the whole card fits; `ox`
    // and `oy` split the left-over space evenly. `k` must stay declared first, since members are
    // initialised in order of declaration and both offsets use it.
    float k, ox, oy;
    explicit Body(const PixelCanvas& c)
        : k(std::min(c.width() / CardPainter::kWidth, c.height() / CardPainter::kHeight)),
          ox((c.width() - CardPainter::kWidth * k) / 2), oy((c.height() - CardPainter::kHeight * k) / 2) {}
    float X(float u) const { return ox + u * k; }
    float Y(float v) const { return oy + v * k; }
    float L(float u) const { return u * k; }
    float Outline() const { return std::max(1.0f, 2 * k); }
    // Works as a clip: the max of a shape and this value keeps only what lies on the card. It
    // takes the card as 112 by 158 units, and stays half a pixel inside that edge.
    float Card(float x, float y) const {
        return Sdf::RoundBox(x, y, X(56), Y(79), L(56) - 0.5f, L(79) - 0.5f, L(10));
    }
};

Color Of(PaletteRole r) { return Palette::Of(r); }

// A leaf: the lens between two circles, `len` long and `wide` across, turned by `radians`.
float LeafSdf(float x, float y, float cx, float cy, float len, float wide, float radians) {
    // Turns the point into the leaf's own axes, `u` along it and `v` across.
    const float c = std::cos(radians), s = std::sin(radians);
    const float u = c * (x - cx) + s * (y - cy), v = -s * (x - cx) + c * (y - cy);
    // The circles sit `d` to either side of the long axis. r - d = wide / 2 sets the thickness,
    // and r * r - d * d = len * len / 4 makes them cross at the tips. For len 80 and wide 38, sum
    // is about 84.2, r 51.6 and d 32.6, which gives 19 across each side and tips 40 from the
    // centre. `wide` must not be 0, and `len` should be at least `wide`.
    const float sum = len * len / (2 * wide); // radius + offset of each circle
    const float r = (sum + wide / 2) / 2, d = (sum - wide / 2) / 2;
    return std::max(Sdf::Circle(u, v, 0, d, r), Sdf::Circle(u, v, 0, -d, r));
}

// Dashes along a diagonal: negative on the dash, positive in the gaps.
float Dashes(float x, float y, float period) {
    // `t` grows by one every `period` pixels of x + y. Its fraction gives a dash from 0.25 to 0.75
    // and a gap for the rest, so the two are equally wide.
    const float t = (x + y) / period;
    return (std::fabs(t - std::floor(t) - 0.5f) - 0.25f) * period;
}

// Any letter other than 'h', 'd' or 's' draws a club, so 'c' needs no case of its own.
float SuitSdf(char suit, float x, float y, float cx, float cy, float size) {
    switch (suit) {
    case 'h': return Sdf::Heart(x, y, cx, cy, size);
    case 'd': return Sdf::Diamond(x, y, cx, cy, size * 0.38f, size * 0.5f);
    case 's': return Sdf::Spade(x, y, cx, cy, size);
    default: return Sdf::Club(x, y, cx, cy, size);
    }
}

} // namespace

// Returns the count only when everything after the prefix is a number from 1 to 99.
// "obstacle_leaves_12" gives 12; "obstacle_leaves_", "obstacle_leaves_12x" and
// "obstacle_leaves_100" give nothing.
std::optional<int> ObstaclePainter::ParseLeaves(std::string_view name) {
    constexpr std::string_view prefix = "obstacle_leaves_";
    // Has to come before the substr, which throws if the name is shorter than the prefix.
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops without an error at the first character it cannot use, so the check on
    // `end` is what turns away trailing text.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 99)
        return std::nullopt;
    return n;
}

void ObstaclePainter::Bandage(PixelCanvas& c) {
    const Body b(c);
    const float angle = -0.55f;
    auto strip = [&](float x, float y) {
        // The strip is 160 units long on purpose: even tilted it reaches past both sides of the
        // card, and the clip then cuts its ends flush with the edge.
        return std::max(Sdf::RotatedBox(x, y, b.X(56), b.Y(79), b.L(80), b.L(17), angle, b.L(4)), b.Card(x, y));
    };
    SpritePainter::Outlined(c, strip, Paint::Solid(Of(PaletteRole::Bandage)), Of(PaletteRole::BandageDark), b.Outline());
    // Stitches along the middle of the strip.
    const float cs = std::cos(angle), sn = std::sin(angle);
    for (int i = -3; i <= 3; ++i) {
        // Seven stitches, 14 units apart from -42 to 42, stepped out from the card's centre.
        const float px = b.X(56) + cs * b.L(14.0f * i), py = b.Y(79) + sn * b.L(14.0f * i);
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, px, py, b.L(2.2f)); },
                            Paint::Solid(Of(PaletteRole::BandageDark)));
    }
}

void ObstaclePainter::Moss(PixelCanvas& c, bool red) {
    const Body b(c);
    const Color body = Of(red ? PaletteRole::MossRed : PaletteRole::MossGreen);
    struct Blot {
        float x, y, r;
    };
    // Centres and radii in card units. The lower four reach below y = 158, where the clip cuts
    // them off straight along the card's bottom edge.
    static constexpr Blot kBlots[] = {{14, 146, 20}, {40, 150, 17}, {66, 148, 21}, {94, 146, 19},
                                      {8, 118, 13},  {104, 120, 12}, {28, 128, 10}, {82, 126, 11}};
    auto blots = [&](float x, float y) {
        float d = 1e9f;
        // Joining the blots into one shape before painting gives a single outline around the whole
        // clump; painted one by one, each would show its own rim.
        for (const Blot& bl : kBlots) d = std::min(d, Sdf::Circle(x, y, b.X(bl.x), b.Y(bl.y), b.L(bl.r)));
        return std::max(d, b.Card(x, y));
    };
    SpritePainter::Outlined(c, blots, Paint::Vertical(SpritePainter::Lighter(body, 0.2f), body, b.Y(100), b.Y(158)),
                            SpritePainter::Darker(body, 0.35f), b.Outline());
}

void ObstaclePainter::Vine(PixelCanvas& c, bool red) {
    const Body b(c);
    const Color body = Of(red ? PaletteRole::VineRed : PaletteRole::VineGreen);
    const Color dark = SpritePainter::Darker(body, 0.4f);
    // Links from the top-left to the bottom-right corner, every other one seen edge-on.
    const float angle = std::atan2(158.0f, 112.0f);
    const int links = 9;
    for (int i = 0; i < links; ++i) {
        // The half step puts the links in the middle of nine equal parts of the diagonal, so i = 4
        // lands exactly on the card's centre, (56, 79).
        const float t = (i + 0.5f) / links;
        const float cx = b.X(112 * t), cy = b.Y(158 * t);
        const bool flat = (i % 2) == 1;
        const float hw = b.L(flat ? 12 : 13), hh = b.L(flat ? 3.5f : 8);
        auto link = [&](float x, float y) {
            const float box = Sdf::RotatedBox(x, y, cx, cy, hw, hh, -angle, hh);
            // A flat link is a solid bar. For the others the absolute value keeps only a band of
            // 2.5 units to each side of the box's edge, which leaves a hole in the middle. Both
            // are trimmed to the card.
            return std::max(flat ? box : std::fabs(box) - b.L(2.5f), b.Card(x, y));
        };
        SpritePainter::Outlined(c, link, Paint::Solid(body), dark, b.Outline() * 0.75f);
    }
}

// The same five leaves are painted whatever `count` is; only the number in the badge changes.
void ObstaclePainter::Leaves(PixelCanvas& c, int count) {
    const Body b(c);
    const Color leaf = Of(PaletteRole::Leaf), dark = Of(PaletteRole::LeafDark);
    struct L {
        float x, y, len, wide, a;
    };
    static constexpr L kLeaves[] = {{30, 40, 70, 34, 0.9f},  {82, 44, 70, 34, -0.8f}, {56, 80, 80, 38, 0.1f},
                                    {28, 118, 70, 34, -0.9f}, {84, 116, 70, 34, 0.8f}};
    for (const L& l : kLeaves) {
        auto shape = [&](float x, float y) {
            return std::max(LeafSdf(x, y, b.X(l.x), b.Y(l.y), b.L(l.len), b.L(l.wide), l.a), b.Card(x, y));
        };
        SpritePainter::Outlined(c, shape, Paint::Solid(leaf), dark, b.Outline());
        // The vein runs 0.42 of the length each way from the leaf's centre, so it stops short of
        // the tips: for the middle leaf, 33.6 of the 40 units.
        const float cs = std::cos(l.a), sn = std::sin(l.a), h = b.L(l.len * 0.42f);
        const float ax = b.X(l.x) - cs * h, ay = b.Y(l.y) - sn * h, bx = b.X(l.x) + cs * h, by = b.Y(l.y) + sn * h;
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, ax, ay, bx, by) - b.L(1.2f); },
                            Paint::Solid(dark));
    }
    // The count badge, top-right.
    const float cx = b.X(92), cy = b.Y(22);
    // Painted after the leaves, because the upper right one reaches under it.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, b.L(17)); },
                            Paint::Solid(Color::White()), dark, b.Outline() * 1.5f);
    SpritePainter::Label(c, std::to_string(count), cx, cy, b.L(22), dark, true);
}

void ObstaclePainter::Key(PixelCanvas& c, bool red) {
    const Body b(c);
    const Color metal = Of(red ? PaletteRole::LetterRed : PaletteRole::LetterGrey);
    const Color dark = SpritePainter::Darker(metal, 0.45f);
    const float cx = b.X(88), cy = b.Y(26);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, b.L(21)); },
                            Paint::Solid(Color::White()), dark, b.Outline());
    auto key = [&](float x, float y) {
        // All three parts are offsets from the disc's centre, so the key moves with the disc. The
        // bow is a band around radius 6; the tooth starts on the shaft at (5, 7) and leaves it at
        // a right angle.
        const float bow = std::fabs(Sdf::Circle(x, y, cx - b.L(8), cy - b.L(6), b.L(6))) - b.L(2.2f);
        const float shaft = Sdf::Segment(x, y, cx - b.L(4), cy - b.L(2), cx + b.L(10), cy + b.L(12)) - b.L(2.2f);
        const float tooth = Sdf::Segment(x, y, cx + b.L(5), cy + b.L(7), cx + b.L(10), cy + b.L(2)) - b.L(2);
        return std::min({bow, shaft, tooth});
    };
    SpritePainter::Fill(c, key, Paint::Solid(metal));
}

void ObstaclePainter::Letter(PixelCanvas& c, bool red) {
    const Body b(c);
    const Color tile = Of(red ? PaletteRole::LetterRed : PaletteRole::LetterGrey);
    // Covers 6 to 106 across and 7 to 151 down, which is inside the card and needs no clip; the
    // gradient below uses the same 7 and 151.
    auto shape = [&](float x, float y) { return Sdf::RoundBox(x, y, b.X(56), b.Y(79), b.L(50), b.L(72), b.L(8)); };
    SpritePainter::Outlined(c, shape, Paint::Vertical(SpritePainter::Lighter(tile, 0.2f), tile, b.Y(7), b.Y(151)),
                            SpritePainter::Darker(tile, 0.4f), b.Outline() * 1.5f);
    SpritePainter::Label(c, "A", b.X(56), b.Y(79), b.L(70), Color::White(), true);
}

void ObstaclePainter::Triangle(PixelCanvas& c, bool upper) {
    const Body b(c);
    // The diagonal runs from the bottom-left to the top-right corner.
    auto half = [&](float x, float y) {
        const float nx = 158, ny = 112, len = std::sqrt(nx * nx + ny * ny);
        // Signed distance to the diagonal 158x + 112y = 112 * 158, divided by the normal's length
        // so that it is in pixels and the outline has an even width. The top-left corner gives
        // about -91 card units, inside the upper half; the factor -1 swaps the sides for the lower
        // one.
        const float side = ((x - b.X(0)) * nx + (y - b.Y(0)) * ny - b.L(112) * 158) / len * (upper ? 1 : -1);
        return std::max(b.Card(x, y), side);
    };
    const Color body = Of(upper ? PaletteRole::CardBack : PaletteRole::CardBackLattice);
    SpritePainter::Outlined(c, half, Paint::Solid(body), Of(PaletteRole::CardBackBorder), b.Outline() * 2);
    // The two star positions mirror each other through the card's centre: 38 + 74 = 112 and 54 +
    // 104 = 158.
    const float px = upper ? b.X(38) : b.X(74), py = upper ? b.Y(54) : b.Y(104);
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, px, py, b.L(14), b.L(6)); },
                        Paint::Solid(Of(PaletteRole::CardBackBorder)));
}

void ObstaclePainter::SuitOutline(PixelCanvas& c, char suit) {
    const Body b(c);
    const Color ink = Of(CardPainter::IsRed(suit) ? PaletteRole::CardRed : PaletteRole::CardBlack);
    // The ring between the suit and a smaller copy of it: the suit shapes are unions whose
    // distances are not exact inside, so an offset of one would show their seams.
    const float size = b.L(70), inner = size - b.L(7);
    auto ring = [&](float x, float y) {
        // Negating the inner suit cuts it out of the outer one. The sizes are 70 and 63 units, and
        // the inner copy sits 0.6 lower.
        const float d = std::max(SuitSdf(suit, x, y, b.X(56), b.Y(83), size),
                                 -SuitSdf(suit, x, y, b.X(56), b.Y(83) + b.L(0.6f), inner));
        return std::max(d, Dashes(x, y, b.L(12)));
    };
    SpritePainter::Fill(c, ring, Paint::Solid(ink));
}

void ObstaclePainter::Hand(PixelCanvas& c) {
    // The hand is not a card, so it has its own 64-unit square, fitted to the canvas's shorter
    // side and centred, in place of a Body.
    const float k = std::min(c.width(), c.height()) / 64.0f;
    const float ox = (c.width() - 64 * k) / 2, oy = (c.height() - 64 * k) / 2;
    auto X = [&](float u) { return ox + u * k; };
    auto Y = [&](float v) { return oy + v * k; };
    // A fist with the index finger pointing up-left.
    auto hand = [&](float x, float y) {
        const float palm = Sdf::RoundBox(x, y, X(38), Y(42), 15 * k, 14 * k, 7 * k);
        const float finger = Sdf::Segment(x, y, X(30), Y(34), X(14), Y(8)) - 5.5f * k;
        const float thumb = Sdf::Segment(x, y, X(24), Y(44), X(18), Y(36)) - 5 * k;
        const float cuff = Sdf::RotatedBox(x, y, X(50), Y(58), 10 * k, 5 * k, -0.6f, 2 * k);
        // Joined into one shape, so the outline runs round the whole hand and not across the
        // places where the fingers meet the palm.
        return std::min({palm, finger, thumb, cuff});
    };
    SpritePainter::Outlined(c, hand, Paint::Solid(Of(PaletteRole::GuideHand)), Of(PaletteRole::TextOutline),
                            std::max(1.0f, 2.5f * k));
}

void ObstaclePainter::Register(SpriteRegistry& reg) {
    const Vec2 card{CardPainter::kWidth, CardPainter::kHeight};
    using P = SpriteRegistry::Painter;
    // Adapts a painter that needs only the canvas to the registry's signature. The function
    // pointer is copied into the callback, so nothing refers back to this call's locals.
    auto plain = [](void (*fn)(PixelCanvas&)) -> P { return [fn](PixelCanvas& c, std::string_view, float) { fn(c); }; };
    // The fixed flag means red for moss, vine, key and letter, but the upper half for the
    // triangle.
    auto colour = [](void (*fn)(PixelCanvas&, bool), bool flag) -> P {
        return [fn, flag](PixelCanvas& c, std::string_view, float) { fn(c, flag); };
    };
    reg.Register("obstacle_bandage", plain(&Bandage), card);
    reg.Register("obstacle_moss_green", colour(&Moss, false), card);
    reg.Register("obstacle_moss_red", colour(&Moss, true), card);
    reg.Register("obstacle_vine_green", colour(&Vine, false), card);
    reg.Register("obstacle_vine_red", colour(&Vine, true), card);
    reg.Register("obstacle_key", colour(&Key, false), card);
    reg.Register("obstacle_key_red", colour(&Key, true), card);
    reg.Register("obstacle_letter", colour(&Letter, false), card);
    reg.Register("obstacle_letter_red", colour(&Letter, true), card);
    reg.Register("obstacle_triangle_upper", colour(&Triangle, true), card);
    reg.Register("obstacle_triangle_lower", colour(&Triangle, false), card);
    for (const char suit : {'h', 'd', 's', 'c'})
        reg.Register(std::string("obstacle_suit_") + suit,
                     [suit](PixelCanvas& c, std::string_view, float) { SuitOutline(c, suit); }, card);
    reg.RegisterPrefix(
        "obstacle_leaves_",
        [](PixelCanvas& c, std::string_view name, float ppu) {
            // The prefix also catches names with a bad count, such as "obstacle_leaves_0"; these
            // log a warning and show a placeholder, so the mistake is visible on screen.
            if (const auto n = ParseLeaves(name)) {
                Leaves(c, *n);
            } else {
                Log::Warning("ObstaclePainter: '" + std::string(name) + "' is not a leaves count (obstacle_leaves_<1..99>)");
                SpritePainter::Placeholder(c, ppu);
            }
        },
        card);
    reg.Register("guide_hand", plain(&Hand), Vec2{64, 64});
}
