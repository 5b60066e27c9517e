/*
 * Paints the garden: flowers by kind and growth stage, young and grown animals, tools, and the
 * shelf, ground, backdrop and marks around them. Register ties names to painters. Flowers share
 * one name prefix, and their kind and stage are read from the name while painting; the other
 * sprites have a name each. Most shapes pass through Part, which adds shading and an outline in
 * design units, and Disc, Mound and Leaf build on it. Painting goes from back to front, so moving
 * a call changes what is hidden.
 */
#include "game/art/GardenPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"
#include "game/art/FarmOfferPainter.h"

using namespace engine;

namespace {

Color Ink() { return Palette::Of(PaletteRole::TextOutline); }
constexpr Color kLeaf = Color::Hex(0x4CB848);
constexpr Color kSoil = Color::Hex(0x8A5A2B);
constexpr Color kWood = Color::Hex(0xC98A4B);
// Petal colours of the seven flower kinds.
constexpr Color kPetals[7] = {Color::Hex(0xFF4D4D), Color::Hex(0xFFD23F), Color::Hex(0xA66CFF), Color::Hex(0xFF7EB6),
                              Color::Hex(0xFF9F1C), Color::Hex(0x3DA5FF), Color::Hex(0xF4F4F4)};

// Top and bottom are design units, not pixels, and should be the upper and lower edge of the shape
// being painted, so that the light runs over its full height.
Paint Shaded(Color body, const DesignGrid& g, float top, float bottom) {
    return Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, g.Y(top), g.Y(bottom));
}

// The shape gives distances in canvas pixels while top and bottom are design units. The outline is
// 2 units wide but at least 1 pixel, and its colour is derived from the body.
template <class F>
void Part(PixelCanvas& c, const DesignGrid& g, const F& shape, Color body, float top, float bottom) {
    SpritePainter::Outlined(c, shape, Shaded(body, g, top, bottom), SpritePainter::Darker(body, 0.45f),
                            std::max(1.0f, 2 * g.k));
}

void Disc(PixelCanvas& c, const DesignGrid& g, float cx, float cy, float r, Color body) {
    Part(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(cx), g.Y(cy), g.L(r)); }, body, cy - r, cy + r);
}

void Mound(PixelCanvas& c, const DesignGrid& g) {
    Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(58), g.L(18), g.L(5), g.L(5)); }, kSoil,
         53, 63);
}

// `len` is half the leaf's length. The half thickness and the corner radius are both 0.4 of it,
// which rounds the ends fully: a len of 6 gives a leaf 12 long and 4.8 thick. The shading spans cy
// - len to cy + len whatever the angle.
void Leaf(PixelCanvas& c, const DesignGrid& g, float cx, float cy, float angle, float len) {
    Part(c, g, [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(cx), g.Y(cy), g.L(len), g.L(len * 0.4f), angle, g.L(len * 0.4f)); },
         kLeaf, cy - len, cy + len);
}

} // namespace

void GardenPainter::Flower(PixelCanvas& c, int kind, int stage) {
    const DesignGrid g(c);
    // Kinds count from 1 while the array starts at 0. Clamping keeps the index within the seven
    // colours, so kind 0 paints as 1 and kind 9 as 7.
    const Color petal = kPetals[std::clamp(kind, 1, 7) - 1];
    // This has to come before `top` is worked out, since the stem height depends on it: stage 2
    // puts the top at 43 and stage 7 at 15.5.
    stage = std::clamp(stage, 1, 7);
    // The stem rises with the stage; the bloom sits on its top.
    const float top = 54 - static_cast<float>(stage) * 5.5f;
    // The stem is painted before the mound, so the soil, which starts at 53, covers its foot at
    // 56.
    if (stage >= 2)
        Part(c, g, [&](float x, float y) { return Sdf::Segment(x, y, g.X(32), g.Y(56), g.X(32), g.Y(top)) - g.L(2); },
             kLeaf, top, 56);
    Mound(c, g);
    // The first stage is only a seed lying on the soil. Returning here matters because the leaf
    // below has no stage test of its own.
    if (stage == 1) {
        Disc(c, g, 32, 51, 4, Color::Hex(0xE0B070));
        return;
    }
    // Each leaf appears once the stem has grown past it: the stem top is 43, 37.5 and 32 at stages
    // 2, 3 and 4, and the leaves sit at 48, 44 and 38.
    Leaf(c, g, 26, 48, 0.6f, 6);
    if (stage >= 3) Leaf(c, g, 38, 44, -0.6f, 6);
    if (stage >= 4) Leaf(c, g, 26, 38, 0.7f, 5);
    if (stage == 5 || stage == 6) {
        // The bud's centre lies half a radius above the stem, so the two overlap. At stage 5 the
        // stem top is 26.5 and the bud spans 20.5 to 28.5; at stage 6 it is larger and higher.
        const float r = stage == 5 ? 4.0f : 6.0f;
        Part(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(top - r * 0.5f), g.L(r)); }, petal,
             top - r * 1.5f, top + r);
        // Two small leaves go over the bud's lower part and hide where it meets the stem.
        Leaf(c, g, 28, top + 1, 0.8f, 3.5f);
        Leaf(c, g, 36, top + 1, -0.8f, 3.5f);
    }
    if (stage == 7) {
        const float cy = top - 6;
        // Six petals stand 60 degrees apart, 8 units from the centre. With a radius of 6.5 their
        // inner edges stop 1.5 short of it, so the yellow disc must be painted last to close the
        // middle.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 3.14159f / 3;
            Disc(c, g, 32 + std::cos(a) * 8, cy + std::sin(a) * 8, 6.5f, petal);
        }
        Disc(c, g, 32, cy, 5, Color::Hex(0xFFCC00));
    }
}

void GardenPainter::Animal(PixelCanvas& c, std::string_view animal, bool grown) {
    const DesignGrid g(c);
    // A young animal is the same drawing at 0.72 of the size. Positions go through U and V, and
    // lengths have to be multiplied by s as well, or a part would keep its grown size.
    const float s = grown ? 1.0f : 0.72f;
    // Widths shrink towards the middle at x 32 and heights towards the ground at y 60, so young
    // and grown animals stand on the same line. For a young one, U(18) is about 21.9, V(30) is
    // 38.4 and V(60) remains 60.
    const auto U = [&](float v) { return 32 + (v - 32) * s; };
    const auto V = [&](float v) { return 60 - (60 - v) * s; };
    Color body = Color::Hex(0xFFFFFF), head = Color::Hex(0xFFFFFF);
    if (animal == "cattle") {
        body = Color::Hex(0xF2F2F2);
        head = Color::Hex(0xF2F2F2);
    } else if (animal == "sheep") {
        body = Color::Hex(0xFAF7EE);
        head = Color::Hex(0x4A4A4A);
    } else {
        body = Color::Hex(0xFFF3D6);
        head = Color::Hex(0xFFF3D6);
    }
    // The chicken has its own shapes and returns before the four-legged drawing. Its comb and beak
    // follow the head because they overlap its edge, and the eye comes last.
    if (animal == "chicken") {
        Disc(c, g, U(30), V(44), 14 * s, body);
        Disc(c, g, U(40), V(30), 8 * s, head);
        Disc(c, g, U(41), V(20), 3 * s, Color::Hex(0xFF3B30));
        Part(c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(U(49)), g.Y(V(31)), g.L(3 * s)); }, Color::Hex(0xFF9F1C),
             V(28), V(34));
        Disc(c, g, U(42), V(29), 1.2f * s, Ink());
        return;
    }
    // Four legs, a body and a head to the right.
    for (float lx : {18.0f, 26.0f, 38.0f, 46.0f})
        Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(U(lx)), g.Y(V(54)), g.L(2.5f * s), g.L(6 * s), g.L(1)); },
             Color::Hex(0x5A3A1A), V(48), V(60));
    if (animal == "sheep") {
        // The wool is five overlapping discs, 7 units apart from x 18 to 46, whose heights
        // alternate between 40 and 36 for a bumpy back. They are painted after the legs and cover
        // their tops.
        for (int i = 0; i < 5; ++i) Disc(c, g, U(18 + i * 7.0f), V(i % 2 ? 36 : 40), 9 * s, body);
    } else {
        // The body reaches down to 51 and the legs start at 48, so it hides their upper ends.
        Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(U(32)), g.Y(V(40)), g.L(18 * s), g.L(11 * s), g.L(6 * s)); },
             body, V(29), V(51));
        Disc(c, g, U(26), V(38), 4.5f * s, Ink());
        Disc(c, g, U(38), V(43), 3.5f * s, Ink());
    }
    // The head starts at x 44 and the body behind it ends at 50 or beyond, so it is painted later
    // to lie in front.
    Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(U(52)), g.Y(V(30)), g.L(8 * s), g.L(7 * s), g.L(4 * s)); },
         head, V(23), V(37));
    if (animal == "cattle") Disc(c, g, U(56), V(33), 3.5f * s, Color::Hex(0xFFB3C1));
    // The sheep's head is dark, so its eye is white; ink would hardly show there.
    Disc(c, g, U(50), V(28), 1.4f * s, animal == "sheep" ? Color::White() : Ink());
}


void GardenPainter::Tool(PixelCanvas& c, std::string_view tool) {
    const DesignGrid g(c);
    const Color steel = Color::Hex(0xC9D3DD);
    const Color handle = kWood;
    const float w = std::max(1.0f, 2 * g.k);
    // Draws a round-ended bar from a to b in design units. The radius r is taken off the distance
    // to the segment, so the bar extends r past both ends.
    const auto stick = [&](float ax, float ay, float bx, float by, float r, Color body) {
        SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Segment(x, y, g.X(ax), g.Y(ay), g.X(bx), g.Y(by)) - g.L(r); },
                                Paint::Solid(body), SpritePainter::Darker(body, 0.5f), w);
    };
    if (tool == "pick") {
        stick(18, 56, 42, 20, 3.5f, handle);
        // A ring of radius 28 with 4 units to each side, cut off below y 24 by the maximum. What
        // remains is an arc whose highest point is 42 - 28 - 4 = 10, laid over the upper end of
        // the handle.
        SpritePainter::Outlined(c, [&](float x, float y) {
            // The upper part of a ring: the pick's curved head.
            return std::max(std::abs(Sdf::Circle(x, y, g.X(40), g.Y(42), g.L(28))) - g.L(4), y - g.Y(24));
        }, Paint::Solid(steel), SpritePainter::Darker(steel, 0.5f), w);
    } else if (tool == "shovel") {
        stick(32, 6, 32, 36, 3.5f, handle);
        // The blade starts at 35 and the handle's line ends at 36, so the blade covers the
        // handle's rounded tip.
        Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(47), g.L(12), g.L(12), g.L(8)); }, steel, 35, 59);
    } else if (tool == "sickle") {
        stick(20, 58, 24, 40, 3.5f, handle);
        SpritePainter::Outlined(c, [&](float x, float y) {
            // Only the part of the ring right of x 24 is kept. The ring's middle line crosses x 24
            // near y 41, close to the handle's upper end at (24, 40), so the blade seems to grow
            // out of it.
            return std::max(std::abs(Sdf::Circle(x, y, g.X(36), g.Y(28), g.L(18))) - g.L(3.5f), g.X(24) - x);
        }, Paint::Solid(steel), SpritePainter::Darker(steel, 0.5f), w);
    } else {
        // A bag of seeds.
        Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(40), g.L(20), g.L(18), g.L(10)); },
             Color::Hex(0xD9A066), 22, 58);
        // The neck spans 12 to 24 and overlaps the bag, which starts at 22, by 2 units. Any tool
        // name not matched above ends up with this bag, and "seed" relies on that.
        Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(18), g.L(9), g.L(6), g.L(3)); },
             Color::Hex(0xC08040), 12, 24);
        Disc(c, g, 32, 42, 6, Palette::Of(PaletteRole::Cash));
    }
}

void GardenPainter::Register(SpriteRegistry& reg) {
    // The farm offer sprites are registered from here, and GameArt has no separate call for them.
    FarmOfferPainter::Register(reg);
    constexpr Vec2 kSquare{64, 64};
    reg.RegisterPrefix(
        "garden_flower_",
        [](PixelCanvas& c, std::string_view name, float) {
            // garden_flower_<kind>_<stage>
            const std::string_view rest = name.substr(std::string_view("garden_flower_").size());
            // Kind and stage are one digit each with one character between: "garden_flower_3_5"
            // leaves "3_5", so rest[0] gives 3 and rest[2] gives 5. An empty rest falls back to
            // kind 1.
            const int kind = rest.empty() ? 1 : rest[0] - '0';
            // The length test guards rest[2], and a name without a stage, such as
            // "garden_flower_3", paints stage 1. Values outside 1 to 7 are clamped in Flower.
            const int stage = rest.size() < 3 ? 1 : rest[2] - '0';
            Flower(c, kind, stage);
        },
        kSquare);
    // The loop counts 0 and 1 but the names count from 1, so "garden_sheep_1" is the young animal
    // and "garden_sheep_2" the grown one.
    for (const char* animal : {"cattle", "sheep", "chicken"})
        for (int grown = 0; grown < 2; ++grown)
            reg.Register(std::string("garden_") + animal + "_" + std::to_string(grown + 1),
                         [animal = std::string(animal), grown](PixelCanvas& c, std::string_view, float) {
                             Animal(c, animal, grown == 1);
                         },
                         kSquare);
    for (const char* tool : {"pick", "shovel", "sickle", "seed"})
        reg.Register(std::string("farm_") + tool,
                     [tool = std::string(tool)](PixelCanvas& c, std::string_view, float) { Tool(c, tool); }, kSquare);
    reg.Register(
        "garden_notready",
        [](PixelCanvas& c, std::string_view, float) {
            const DesignGrid g(c);
            // The crate spans 28 to 60, and the darker bars keep 1 unit away from its top and
            // bottom so that its outline stays whole.
            Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(44), g.L(22), g.L(16), g.L(3)); }, kWood, 28, 60);
            for (float bx : {20.0f, 32.0f, 44.0f})
                Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(bx), g.Y(44), g.L(1.5f), g.L(15), 0); },
                     SpritePainter::Darker(kWood, 0.25f), 29, 59);
            SpritePainter::Label(c, "?", g.X(32), g.Y(20), g.L(22), Palette::Of(PaletteRole::TextOnPanel), true);
        },
        kSquare);
    reg.Register(
        "garden_shelf",
        [](PixelCanvas& c, std::string_view, float) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            // Insets, corners and outline scale with the height alone, so a wider canvas gives a
            // longer shelf with the same edges. At 680 x 24, k is 1 and the board covers 3 to 21
            // in height.
            const float k = h / 24;
            SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 2 * k, h / 2 - 3 * k, 3 * k); },
                                    Paint::Vertical(SpritePainter::Lighter(kWood, 0.25f), SpritePainter::Darker(kWood, 0.2f), 0, h),
                                    SpritePainter::Darker(kWood, 0.5f), std::max(1.0f, 2 * k));
        },
        {680, 24});
    reg.Register(
        "garden_ground",
        [](PixelCanvas& c, std::string_view, float) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            // The centre at 0.6 and the half height of 0.4 leave the top fifth of the canvas
            // empty: on 80 units the ground starts at 16. The gradient begins at the same height.
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h * 0.6f, w / 2, h * 0.4f, h * 0.2f); },
                                Paint::Vertical(Color::Hex(0x7ED957), Color::Hex(0x3E9B3A), h * 0.2f, h));
        },
        {720, 80});
    reg.Register(
        "garden_backdrop",
        [](PixelCanvas& c, std::string_view, float) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2, h / 2, 0); },
                                Paint::Vertical(Color::Hex(0xBFE8FF), Color::Hex(0xE8F7D8), 0, h));
        },
        {720, 1280});
    reg.Register(
        "garden_lock",
        [](PixelCanvas& c, std::string_view, float) {
            const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            const float k = h / 200;
            // The panel is filled at 0.92 opacity, so what lies behind a locked place still shows
            // faintly.
            SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 4 * k, h / 2 - 4 * k, 18 * k); },
                                    Paint::Vertical(Color::Hex(0x8FA3B8, 0.92f), Color::Hex(0x5D7086, 0.92f), 0, h),
                                    Color::Hex(0x3C4A5A), std::max(1.0f, 3 * k));
            // A padlock in the middle.
            const float cx = w / 2, cy = h / 2 + 14 * k;
            // The shackle is a full ring, and the lock body painted next hides its lower part. At
            // a height of 200, cy is 114, the ring spans 62 to 114 and the body 98 to 146.
            SpritePainter::Outlined(c, [&](float x, float y) { return std::abs(Sdf::Circle(x, y, cx, cy - 26 * k, 20 * k)) - 6 * k; },
                                    Paint::Solid(Color::Hex(0xD9D9D9)), Ink(), std::max(1.0f, 3 * k));
            SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, cx, cy + 8 * k, 30 * k, 24 * k, 6 * k); },
                                    Paint::Vertical(Palette::Of(PaletteRole::Coin), Palette::Of(PaletteRole::CoinDark), cy - 16 * k, cy + 32 * k),
                                    Ink(), std::max(1.0f, 3 * k));
        },
        {680, 200});
    reg.Register(
        "garden_point",
        [](PixelCanvas& c, std::string_view, float) {
            const DesignGrid g(c);
            Part(c, g, [&](float x, float y) { return Sdf::Star(x, y, g.X(32), g.Y(33), g.L(28), g.L(13)); },
                 Palette::Of(PaletteRole::Coin), 4, 60);
        },
        kSquare);
    reg.Register(
        "garden_check",
        [](PixelCanvas& c, std::string_view, float) {
            const DesignGrid g(c);
            SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(28)); },
                                    Shaded(Palette::Of(PaletteRole::PrimaryBottom), g, 4, 60),
                                    Palette::Of(PaletteRole::PrimaryOutline), g.Outline());
            SpritePainter::Fill(c, [&](float x, float y) {
                // Both strokes share the point (28, 43), and the minimum joins them into one tick.
                // Taking off 4.5 units makes it 9 thick with a round corner and round ends.
                return std::min(Sdf::Segment(x, y, g.X(18), g.Y(33), g.X(28), g.Y(43)),
                                Sdf::Segment(x, y, g.X(28), g.Y(43), g.X(47), g.Y(22))) - g.L(4.5f);
            }, Paint::Solid(Color::White()));
        },
        kSquare);
    reg.Register(
        "farm_bee",
        [](PixelCanvas& c, std::string_view, float) {
            const DesignGrid g(c);
            // Two pale wings over a striped body, looking right.
            for (float wx : {24.0f, 36.0f})
                SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(wx), g.Y(20), g.L(10)); },
                                        Paint::Solid(Color::Hex(0xE8F6FF, 0.9f)), Color::Hex(0x7FA7C9), g.Outline());
            // The body starts at 25 and the wings end at 30, so painting it after them hides where
            // they are attached.
            Part(c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(38), g.L(20), g.L(13), g.L(13)); },
                 Palette::Of(PaletteRole::Coin), 25, 51);
            // The stripes need no clipping to the body: their half height is 12 against the body's
            // 13, and they stand close to its straight middle part, from x 25 to 39.
            for (float bx : {26.0f, 36.0f})
                SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(bx), g.Y(38), g.L(2.5f), g.L(12), 0); },
                                    Paint::Solid(Ink()));
            Disc(c, g, 47, 35, 2.2f, Ink());
        },
        kSquare);
}
