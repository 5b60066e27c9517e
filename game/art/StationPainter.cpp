/*
 * Draws the mall's rooms, figures, furniture and effects from a few shared primitives: boxes,
 * discs and polygons. Registration ties each sprite name or name prefix to a callback and a size;
 * prefix callbacks also read a variant, such as a cash type or a number, out of the name. Most
 * positions are shares of the canvas, while corner radii and many outline widths are plain pixels,
 * so those do not grow with the canvas. Within a picture the call order is the layer order, with
 * later shapes covering earlier ones. Nothing is kept between drawings.
 */
#include "game/art/StationPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/MallPainter.h"

using namespace engine;

namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }
float W(const PixelCanvas& c) { return static_cast<float>(c.width()); }
float H(const PixelCanvas& c) { return static_cast<float>(c.height()); }

// A rounded box given in shares of the canvas (centre, half sizes), radius in pixels.
void Box(PixelCanvas& c, float cx, float cy, float hw, float hh, float r, const Paint& paint, Color outline,
         float line = 2) {
    // Horizontal shares scale with the width and vertical ones with the height. On a 560 by 80
    // canvas, half sizes 0.49 and 0.4 become 274.4 and 32 pixels.
    const float w = W(c), h = H(c);
    SpritePainter::Outlined(c, [=](float x, float y) { return Sdf::RoundBox(x, y, cx * w, cy * h, hw * w, hh * h, r); },
                            paint, outline, line);
}

void Fill(PixelCanvas& c, float cx, float cy, float hw, float hh, float r, Color colour) {
    const float w = W(c), h = H(c);
    SpritePainter::Fill(c, [=](float x, float y) { return Sdf::RoundBox(x, y, cx * w, cy * h, hw * w, hh * h, r); },
                        Paint::Solid(colour));
}

void Disc(PixelCanvas& c, float cx, float cy, float r, Color body, Color outline) {
    // The radius is a share of the shorter side, so the disc stays round on a canvas that is not
    // square. On 44 by 100, a radius of 0.32 gives 14.08 pixels and the outline is 1.76; the
    // outline never gets thinner than 1 pixel.
    const float w = W(c), h = H(c), k = std::min(w, h);
    SpritePainter::Outlined(c, [=](float x, float y) { return Sdf::Circle(x, y, cx * w, cy * h, r * k); },
                            Paint::Solid(body), outline, std::max(1.0f, k * 0.04f));
}

// One signed amount serves both directions: 0.2 lightens by 0.2, and -0.2 is negated so that
// Darker receives a positive 0.2.
Color Shade(Color c, float t) { return t >= 0 ? SpritePainter::Lighter(c, t) : SpritePainter::Darker(c, -t); }

// The five malls' wall colours.
Color BuildingColour(int building) {
    constexpr PaletteRole roles[] = {PaletteRole::PanelBody, PaletteRole::PanelTitleBar, PaletteRole::PinkGem,
                                     PaletteRole::BlueGem, PaletteRole::PrimaryTop};
    // Clamping keeps the index inside the table: -1 uses the first colour and 9 the last. Room
    // relies on this because it passes on a number read straight from a sprite name.
    return Shade(Of(roles[std::clamp(building, 0, 4)]), 0.55f);
}

int Trailing(std::string_view name) {
    // Walks back from the end over the digits, so "mall_manager_6" gives 6 and "mall_boost_12"
    // gives 12. A name without digits at its end gives 0. The number has to fit in an int.
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    // The digits are copied into a string because atoi needs a terminating zero, which a
    // string_view does not promise.
    return i < name.size() ? std::atoi(std::string(name.substr(i)).c_str()) : 0;
}

int CashTypeOf(std::string_view name) {
    // Only the suffix counts; a name with neither ending is plain cash, type 0. Roof and Pile both
    // take their variant from this number.
    if (name.ends_with("_ice")) return 1;
    if (name.ends_with("_fire")) return 2;
    return 0;
}

void Board(PixelCanvas& c) {
    const Color wood = Of(PaletteRole::PanelTitleBar), edge = Of(PaletteRole::PanelOutline);
    // On the registered 560 by 80 canvas the plank is 64 pixels high, and the two metal discs at
    // its ends have a radius of 5.6.
    Box(c, 0.5f, 0.5f, 0.49f, 0.4f, 6, Paint::Vertical(Shade(wood, 0.2f), Shade(wood, -0.2f), 0, H(c)), edge, 3);
    for (float x : {0.12f, 0.88f}) Disc(c, x, 0.5f, 0.07f, Of(PaletteRole::Metal), Of(PaletteRole::MetalDark));
}

void Barrier(PixelCanvas& c) {
    Box(c, 0.5f, 0.5f, 0.49f, 0.48f, 20, Paint::Solid(Color{1, 1, 1, 0.92f}), Of(PaletteRole::PanelOutline), 4);
    // Warning stripes along the top and bottom edges.
    const float h = H(c);
    const Color warn = Of(PaletteRole::Warning);
    // Returns only a sign instead of a real distance: -1 paints the pixel and 1 leaves it alone.
    SpritePainter::Fill(c, [=](float x, float y) {
        // Keeps the middle free of stripes. At a height of 300, rows between 48 and 252 are
        // skipped.
        if (y > h * 0.16f && y < h * 0.84f) return 1.0f;
        // x + y is constant along a diagonal, which slants the stripes. They repeat every 60
        // pixels, 30 painted and 30 open: a sum of 70 leaves 10 and is painted, 100 leaves 40 and
        // is not.
        return std::fmod(x + y, 60.0f) < 30 ? -1.0f : 1.0f;
    }, Paint::Solid(Color{warn.r, warn.g, warn.b, 0.85f}));
}

void Car(PixelCanvas& c) {
    Box(c, 0.5f, 0.5f, 0.47f, 0.48f, 10, Paint::Vertical(Of(PaletteRole::Metal), Of(PaletteRole::MetalDark), 0, H(c)),
        Of(PaletteRole::PanelOutline), 3);
    Fill(c, 0.5f, 0.48f, 0.38f, 0.36f, 6, Shade(Of(PaletteRole::SkyTop), 0.5f));
}

void Shaft(PixelCanvas& c) {
    const Color metal = Of(PaletteRole::MetalDark);
    Fill(c, 0.5f, 0.5f, 0.5f, 0.5f, 0, Shade(metal, 0.35f));
    // The rails are drawn over the full background. Each is 0.06 of the width, so on 140 pixels
    // the left one runs from 7 to 15.4.
    for (float x : {0.08f, 0.92f}) Fill(c, x, 0.5f, 0.03f, 0.5f, 0, metal);
}

void Pile(PixelCanvas& c, int cashType) {
    const Color cash = MallPainter::CashColour(cashType);
    // Stacks from the bottom up, each bundle narrower and lighter than the one below. Centres are
    // 0.22 apart but a bundle is 0.24 high, so each covers a thin strip of the one beneath and no
    // gap shows.
    for (int i = 0; i < 3; ++i)
        Box(c, 0.5f, 0.78f - 0.22f * static_cast<float>(i), 0.44f - 0.08f * static_cast<float>(i), 0.12f, 4,
            Paint::Solid(Shade(cash, 0.1f * static_cast<float>(i))), Shade(cash, -0.45f), 2);
}

void Warehouse(PixelCanvas& c) {
    const Color wall = Shade(Of(PaletteRole::PanelTitleBar), 0.3f), edge = Of(PaletteRole::PanelOutline);
    Box(c, 0.5f, 0.58f, 0.47f, 0.4f, 8, Paint::Vertical(wall, Shade(wall, -0.15f), 0, H(c)), edge, 3);
    const float w = W(c), h = H(c);
    // The roof's base lies at 0.22 of the height while the wall starts at 0.18. Drawn after the
    // wall, the roof hides that upper edge.
    const Vec2 roof[3] = {{0, h * 0.22f}, {w, h * 0.22f}, {w * 0.5f, 0}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, roof, 3); },
                            Paint::Solid(Of(PaletteRole::Warning)), edge, 3);
    Box(c, 0.3f, 0.78f, 0.16f, 0.2f, 4, Paint::Solid(Of(PaletteRole::MetalDark)), edge, 2);
    // The slats must follow the door, which spans 0.58 to 0.98 of the height, or it would cover
    // them.
    for (float y : {0.66f, 0.74f, 0.82f, 0.9f}) Fill(c, 0.3f, y, 0.15f, 0.008f, 0, Of(PaletteRole::Metal));
}

void Counter(PixelCanvas& c) {
    const Color wood = Of(PaletteRole::PanelTitleBar);
    Box(c, 0.5f, 0.62f, 0.48f, 0.36f, 6, Paint::Vertical(Shade(wood, 0.25f), Shade(wood, -0.2f), 0, H(c)),
        Of(PaletteRole::PanelOutline), 3);
    // The top slab runs from 0.21 to 0.31 of the height and hides the upper edge of the box, which
    // lies at 0.26.
    Fill(c, 0.5f, 0.26f, 0.5f, 0.05f, 3, Shade(wood, -0.3f));
}

void Arrow(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    // Corners run in order from the tip, down the right side and back up the left. Reordering them
    // would make the outline cross itself.
    const Vec2 shape[7] = {{w * 0.5f, h * 0.04f}, {w * 0.96f, h * 0.5f}, {w * 0.68f, h * 0.5f}, {w * 0.68f, h * 0.96f},
                           {w * 0.32f, h * 0.96f}, {w * 0.32f, h * 0.5f}, {w * 0.04f, h * 0.5f}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 7); },
                            Paint::Vertical(Of(PaletteRole::PrimaryTop), Of(PaletteRole::PrimaryBottom), 0, h),
                            Of(PaletteRole::PrimaryOutline), std::max(1.0f, w * 0.05f));
}

void Slot(PixelCanvas& c) {
    Disc(c, 0.5f, 0.5f, 0.46f, Color{1, 1, 1, 0.55f}, Of(PaletteRole::PanelOutline));
    // Two bars of swapped proportions cross at the centre to form a plus sign.
    Fill(c, 0.5f, 0.5f, 0.28f, 0.06f, 3, Of(PaletteRole::PrimaryBottom));
    Fill(c, 0.5f, 0.5f, 0.06f, 0.28f, 3, Of(PaletteRole::PrimaryBottom));
}

void Boost(PixelCanvas& c, int type) {
    constexpr PaletteRole roles[] = {PaletteRole::SecondaryTop, PaletteRole::PrimaryTop, PaletteRole::Coin,
                                     PaletteRole::PinkGem};
    // Types beyond the table share its last colour, so "mall_boost_9" looks like type 3, and a
    // name without a number looks like type 0.
    const Color body = Of(roles[std::clamp(type, 0, 3)]);
    Disc(c, 0.5f, 0.5f, 0.46f, body, Shade(body, -0.5f));
    const float w = W(c), h = H(c);
    const Vec2 bolt[6] = {{w * 0.56f, h * 0.14f}, {w * 0.3f, h * 0.56f}, {w * 0.48f, h * 0.56f},
                          {w * 0.42f, h * 0.88f}, {w * 0.7f, h * 0.44f}, {w * 0.52f, h * 0.44f}};
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Polygon(x, y, bolt, 6); }, Paint::Solid(Color::White()));
}

void Gift(PixelCanvas& c, int n) {
    constexpr PaletteRole roles[] = {PaletteRole::PinkGem, PaletteRole::BlueGem, PaletteRole::PrimaryTop,
                                     PaletteRole::Coin, PaletteRole::Warning};
    // Numbers wrap around instead of being clamped: gift 7 gives 7 % 5 = 2, the third colour.
    const Color body = Of(roles[std::abs(n) % 5]);
    Box(c, 0.5f, 0.62f, 0.4f, 0.32f, 4, Paint::Solid(body), Shade(body, -0.5f), 2);
    Fill(c, 0.5f, 0.62f, 0.07f, 0.32f, 0, Color::White());
    // The two loops of the bow go on after the box because they reach down to about 0.35 of a
    // square canvas, past the box's top at 0.3.
    Disc(c, 0.38f, 0.22f, 0.13f, Color::White(), Shade(body, -0.5f));
    Disc(c, 0.62f, 0.22f, 0.13f, Color::White(), Shade(body, -0.5f));
}

void Burst(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    constexpr PaletteRole roles[] = {PaletteRole::Coin, PaletteRole::PinkGem, PaletteRole::BlueGem};
    // Each row holds a centre as shares of width and height, then a radius as a share of the
    // shorter side. On 300 by 220 the first star sits at 90, 88 with a radius of 48.4.
    const float spots[3][3] = {{0.3f, 0.4f, 0.22f}, {0.7f, 0.35f, 0.18f}, {0.5f, 0.7f, 0.2f}};
    for (int i = 0; i < 3; ++i) {
        const float k = std::min(w, h);
        SpritePainter::Fill(c, [&](float x, float y) {
            return Sdf::Star(x, y, spots[i][0] * w, spots[i][1] * h, spots[i][2] * k, spots[i][2] * k * 0.35f, 8);
        }, Paint::Solid(Of(roles[i])));
    }
}

void Roof(PixelCanvas& c, int cashType) {
    const Color tile = cashType == 1 ? Of(PaletteRole::BlueGem) : cashType == 2 ? Of(PaletteRole::Warning)
                                                                                : Of(PaletteRole::PanelTitleBar);
    const float w = W(c), h = H(c);
    // A trapezoid: full width at the bottom, narrowing to 0.14 and 0.86 at a quarter of the
    // height. The sign drawn after it spans 0.06 to 0.34 and so overlaps the roof's upper edge.
    const Vec2 shape[4] = {{0, h}, {w, h}, {w * 0.86f, h * 0.25f}, {w * 0.14f, h * 0.25f}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 4); },
                            Paint::Vertical(Shade(tile, 0.2f), Shade(tile, -0.25f), 0, h), Of(PaletteRole::PanelOutline), 3);
    Box(c, 0.5f, 0.2f, 0.2f, 0.14f, 8, Paint::Solid(Of(PaletteRole::PanelBody)), Of(PaletteRole::PanelOutline), 3);
}

void Road(PixelCanvas& c, int mall) {
    // The road darkens slightly with the mall and starts over after five: mall 7 leaves 2, which
    // gives 0.2 + 0.04 = 0.24.
    Fill(c, 0.5f, 0.5f, 0.5f, 0.5f, 0, Shade(Of(PaletteRole::MetalDark), -0.2f - 0.02f * static_cast<float>(mall % 5)));
    // Dashes are 0.06 wide and start 0.12 apart, so gaps equal dashes. Eight fit, the last centred
    // near 0.89.
    for (float x = 0.05f; x < 1.0f; x += 0.12f) Fill(c, x, 0.5f, 0.03f, 0.02f, 0, Color{1, 1, 1, 0.8f});
    Fill(c, 0.5f, 0.06f, 0.5f, 0.06f, 0, Of(PaletteRole::FeltTop));
}

void Ground(PixelCanvas& c, int mall) {
    // The remainder makes malls repeat their colours, so mall 5 uses the first one. Room passes
    // its number unwrapped and would get the last colour for 5.
    const Color wall = BuildingColour(mall % 5);
    Fill(c, 0.5f, 0.5f, 0.5f, 0.5f, 0, Shade(wall, -0.1f));
    Fill(c, 0.5f, 0.96f, 0.5f, 0.04f, 0, Of(PaletteRole::PanelOutline));
}

} // namespace

// Layers the body, head, cap and eyes in that order. The head is sized by the shorter side but
// placed by the height, so the proportions suit the tall canvases registered here: on 44 by 100
// the head ends at 36.08, just meeting the shirt's top at 36. On wider ones, such as 70 by 110, it
// overlaps the shirt and must be drawn after it.
void StationPainter::Figure(PixelCanvas& c, Color shirt, bool cap) {
    const Color edge = Of(PaletteRole::PanelOutline), skin = Shade(Of(PaletteRole::PanelTitleBar), 0.55f);
    Box(c, 0.5f, 0.66f, 0.34f, 0.3f, 10, Paint::Vertical(Shade(shirt, 0.15f), Shade(shirt, -0.2f), 0, H(c)), edge, 2);
    Disc(c, 0.5f, 0.22f, 0.32f, skin, edge);
    if (cap) Fill(c, 0.5f, 0.09f, 0.3f, 0.05f, 4, Shade(shirt, -0.3f));
    for (float x : {0.4f, 0.6f}) Disc(c, x, 0.22f, 0.04f, Of(PaletteRole::TextOnPanel), Of(PaletteRole::TextOnPanel));
}

void StationPainter::Room(PixelCanvas& c, int building) {
    const Color wall = BuildingColour(building);
    Box(c, 0.5f, 0.5f, 0.495f, 0.49f, 10, Paint::Vertical(wall, Shade(wall, -0.12f), 0, H(c)), Of(PaletteRole::PanelOutline), 3);
    for (float y : {0.2f, 0.4f})
        Fill(c, 0.42f, y, 0.3f, 0.015f, 2, Shade(Of(PaletteRole::PanelTitleBar), -0.2f));
    // Even items stand on the upper shelf and odd ones on the lower. Their bottoms, at 0.195 and
    // 0.395, fall within the shelf boards around 0.2 and 0.4, so the goods seem to rest on them.
    for (int i = 0; i < 8; ++i)
        Fill(c, 0.16f + 0.075f * static_cast<float>(i), 0.16f + 0.2f * static_cast<float>(i % 2), 0.025f, 0.035f, 2,
             Of(i % 2 ? PaletteRole::PinkGem : PaletteRole::BlueGem));
    Fill(c, 0.5f, 0.97f, 0.5f, 0.03f, 0, Shade(Of(PaletteRole::PanelTitleBar), -0.35f));
}

void StationPainter::Register(SpriteRegistry& reg) {
    reg.RegisterPrefix("Images/game/bg", [](PixelCanvas& c, std::string_view name, float) {
        const size_t b = std::string_view("Images/game/bg").size();
        // Reads the single character after the prefix, so "Images/game/bg3/img_floor2" gives
        // building 3; Trailing would return the floor's 2. A bare prefix gives 0, and a character
        // that is not a digit ends up in range through the clamp in BuildingColour.
        Room(c, b < name.size() ? name[b] - '0' : 0);
    }, {560, 300});
    // The prefix also matches the plain name, which then takes the type 0 colours.
    reg.RegisterPrefix("Images/game/img_room_top",
                       [](PixelCanvas& c, std::string_view name, float) { Roof(c, CashTypeOf(name)); }, {640, 220});
    reg.RegisterPrefix("mall_cash_pile", [](PixelCanvas& c, std::string_view name, float) { Pile(c, CashTypeOf(name)); },
                       {90, 60});
    reg.Register("mall_board", [](PixelCanvas& c, std::string_view, float) { Board(c); }, {560, 80});
    reg.Register("mall_floor_slab", [](PixelCanvas& c, std::string_view, float) {
        Fill(c, 0.5f, 0.5f, 0.5f, 0.5f, 3, Of(PaletteRole::PanelOutline));
    }, {600, 14});
    reg.Register("mall_barrier", [](PixelCanvas& c, std::string_view, float) { Barrier(c); }, {560, 300});
    reg.Register("mall_shaft", [](PixelCanvas& c, std::string_view, float) { Shaft(c); }, {140, 314});
    reg.Register("mall_car", [](PixelCanvas& c, std::string_view, float) { Car(c); }, {124, 150});
    // Uses the plain cash colour, the same one a type 0 pile starts from.
    reg.Register("mall_car_fill", [](PixelCanvas& c, std::string_view, float) {
        Fill(c, 0.5f, 0.5f, 0.5f, 0.5f, 4, MallPainter::CashColour(0));
    }, {96, 151});
    reg.Register("mall_warehouse", [](PixelCanvas& c, std::string_view, float) { Warehouse(c); }, {240, 270});
    reg.Register("mall_counter", [](PixelCanvas& c, std::string_view, float) { Counter(c); }, {80, 80});
    reg.Register("mall_clerk", [](PixelCanvas& c, std::string_view, float) {
        Figure(c, Of(PaletteRole::SecondaryTop), false);
    }, {44, 100});
    reg.Register("mall_porter", [](PixelCanvas& c, std::string_view, float) {
        Figure(c, Of(PaletteRole::PanelTitleBar), true);
    }, {50, 96});
    reg.Register("mall_cleaner", [](PixelCanvas& c, std::string_view, float) {
        Figure(c, Of(PaletteRole::PrimaryTop), true);
    }, {60, 110});
    reg.Register("mall_operator", [](PixelCanvas& c, std::string_view, float) {
        Figure(c, Of(PaletteRole::Warning), true);
    }, {50, 90});
    reg.RegisterPrefix("mall_manager_", [](PixelCanvas& c, std::string_view name, float) {
        constexpr PaletteRole ranks[] = {PaletteRole::SecondaryBottom, PaletteRole::PrimaryBottom, PaletteRole::CoinDark};
        // Managers 1 to 6 become 0 to 5. The remainder by 3 picks the shirt and the upper half
        // wears a cap: manager 5 becomes 4, so it has the second shirt and a cap. A missing number
        // counts as 1.
        const int n = std::clamp(Trailing(name), 1, 6) - 1;
        Figure(c, Of(ranks[n % 3]), n >= 3);
    }, {70, 110});
    reg.RegisterPrefix("mall_boost_", [](PixelCanvas& c, std::string_view name, float) { Boost(c, Trailing(name)); },
                       {88, 88});
    reg.RegisterPrefix("mall_gift_", [](PixelCanvas& c, std::string_view name, float) { Gift(c, Trailing(name)); },
                       {56, 56});
    reg.Register("mall_arrow", [](PixelCanvas& c, std::string_view, float) { Arrow(c); }, {48, 60});
    reg.Register("mall_slot", [](PixelCanvas& c, std::string_view, float) { Slot(c); }, {88, 88});
    reg.Register("mall_fireworks", [](PixelCanvas& c, std::string_view, float) { Burst(c); }, {300, 220});
    reg.Register("mall_snow", [](PixelCanvas& c, std::string_view, float) {
        // The mounds are 0.14 wide and 0.13 apart, so they merge into one unbroken band.
        for (int i = 0; i < 7; ++i) Fill(c, 0.1f + 0.13f * static_cast<float>(i), 0.8f, 0.07f, 0.12f, 12, Color::White());
    }, {640, 160});
    reg.Register("mall_fire", [](PixelCanvas& c, std::string_view, float) {
        // Spacing follows the width but the radius follows the shorter side: at 640 by 160 the
        // discs are 96 pixels apart with a radius of 16, so they stay separate.
        for (int i = 0; i < 6; ++i)
            Disc(c, 0.12f + 0.15f * static_cast<float>(i), 0.75f, 0.1f, Of(PaletteRole::Coin), Of(PaletteRole::Warning));
    }, {640, 160});
    reg.Register("mall_decor", [](PixelCanvas& c, std::string_view, float) {
        Box(c, 0.5f, 0.85f, 0.3f, 0.14f, 4, Paint::Solid(Of(PaletteRole::PanelTitleBar)), Of(PaletteRole::PanelOutline));
        Disc(c, 0.5f, 0.4f, 0.42f, Of(PaletteRole::FeltTop), Of(PaletteRole::FeltBottom));
    }, {50, 90});
    reg.RegisterPrefix("mall_road_", [](PixelCanvas& c, std::string_view name, float) { Road(c, Trailing(name)); },
                       {1340, 227});
    reg.RegisterPrefix("mall_ground_", [](PixelCanvas& c, std::string_view name, float) { Ground(c, Trailing(name)); },
                       {720, 314});
}
