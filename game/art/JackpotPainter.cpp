/*
 * Paints the sprites of the jackpot board in two ways. The backdrop, rails, bar and bin plates
 * fill the canvas's own width and height, with corners and edges scaled by `ppu`, so they can be
 * oblong. The ball, pegs, triangle and avatars are laid out on a square design grid instead.
 * Register connects names to painters, and for the numbered bins and avatars the painter reads its
 * number back out of the sprite's name through Suffix.
 */
#include "game/art/JackpotPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {

constexpr Color kFieldTop = Color::Hex(0x3B2A7A), kFieldBottom = Color::Hex(0x1C1444);
constexpr Color kBrass = Color::Hex(0xF2C14E);
constexpr Color kSteel = Color::Hex(0x8FA8C8);
constexpr Color kBarRed = Color::Hex(0xFF5A5F);
constexpr Color kTriangleTeal = Color::Hex(0x2EC4B6);
// Bin plates by prize value - 1.
constexpr std::array<Color, 7> kPlates = {Color::Hex(0x4CD964), Color::Hex(0x3DA5FF), Color::Hex(0xFFCC00),
                                          Color::Hex(0xA66CFF), Color::Hex(0xFF4FA3), Color::Hex(0xFFCC00),
                                          Color::Hex(0xFF9F1C)};
// Avatar picks from this table and the two below by remainder, so they may grow or shrink but must
// not become empty.
constexpr std::array<Color, 6> kAvatarBacks = {Color::Hex(0x5AC8FA), Color::Hex(0xFF7EB6), Color::Hex(0x4CD964),
                                               Color::Hex(0xFF9F1C), Color::Hex(0xA66CFF), Color::Hex(0xFFD23F)};
constexpr std::array<Color, 3> kSkins = {Color::Hex(0xFFD9B3), Color::Hex(0xE0A878), Color::Hex(0x9C6B43)};
constexpr std::array<Color, 3> kHair = {Color::Hex(0x5A3A1A), Color::Hex(0x1A1A1A), Color::Hex(0xC98A4B)};

float W(const PixelCanvas& c) { return static_cast<float>(c.width()); }
float H(const PixelCanvas& c) { return static_cast<float>(c.height()); }
Color Ink() { return Palette::Of(PaletteRole::TextOutline); }
// Edge width in pixels with a floor of 1: a `ppu` of 1.5 gives 3, while 0.25 would give 0.5 and is
// raised to 1.
float Edge(float ppu) { return std::max(1.0f, 2 * ppu); }

// Fills the canvas with a plate lit from above. `radius` is already in pixels, so callers multiply
// by `ppu` themselves; here `ppu` only sets the edge width.
void RoundPlate(PixelCanvas& c, Color body, float radius, float ppu) {
    const float w = W(c), h = H(c);
    // The half sizes are cut by 0.5, so on a canvas 52 pixels wide the plate runs from 0.5 to 51.5
    // and its rim stays within the canvas.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, radius); },
        Paint::Vertical(SpritePainter::Lighter(body, 0.35f), SpritePainter::Darker(body, 0.15f), 0, h),
        SpritePainter::Darker(body, 0.5f), Edge(ppu));
}

void Field(PixelCanvas& c, float ppu) {
    const float w = W(c), h = H(c);
    // The corner radius of 22 is tied to the border of 28 set in Register; change them together.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 22 * ppu); },
        Paint::Vertical(kFieldTop, kFieldBottom, 0, h), kBrass, std::max(1.0f, 5 * ppu));
}

// A shiny disc on the design square.
void Sphere(PixelCanvas& c, Color body) {
    const DesignGrid g(c);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(30)); },
        Paint::Vertical(SpritePainter::Lighter(body, 0.5f), SpritePainter::Darker(body, 0.25f), g.Y(2), g.Y(62)),
        SpritePainter::Darker(body, 0.55f), g.Outline());
    // The highlight reaches about 23 units from the centre, so it stays within the disc of 30.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(22), g.Y(21), g.L(8)); },
                        Paint::Solid(Color{1, 1, 1, 0.75f}));
}

void LitPeg(PixelCanvas& c) {
    const DesignGrid g(c);
    // The glow goes down first. The peg of radius 22 then covers its middle and leaves a rim of up
    // to 9 units showing.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(31)); },
                        Paint::Solid(Color{1, 0.85f, 0.3f, 0.45f}), g.L(8));
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(22)); },
        Paint::Vertical(Color::Hex(0xFFF3B0), kBrass, g.Y(10), g.Y(54)), SpritePainter::Darker(kBrass, 0.5f),
        g.Outline());
}

void UnlitPeg(PixelCanvas& c) {
    const DesignGrid g(c);
    // Same radius of 22 as the lit peg, so a peg keeps its size when it lights up or goes out.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(22)); },
        Paint::Vertical(SpritePainter::Lighter(kSteel, 0.4f), SpritePainter::Darker(kSteel, 0.2f), g.Y(10), g.Y(54)),
        SpritePainter::Darker(kSteel, 0.55f), g.Outline());
}

void Triangle(PixelCanvas& c) {
    const DesignGrid g(c);
    // Corners on the circle through the square's edge, one pointing up.
    std::array<Vec2, 3> v{};
    // Starts at -90 degrees, which is up because y grows downwards, and steps by 120. The corners
    // land near (32, 1), (58.8, 47.5) and (5.2, 47.5), whose average is (32, 32), the point the
    // sprite turns about.
    for (int k = 0; k < 3; ++k) {
        const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(k) * 2 * std::numbers::pi_v<float> / 3;
        v[static_cast<size_t>(k)] = {g.X(32 + 31 * std::cos(a)), g.Y(32 + 31 * std::sin(a))};
    }
    // Subtracting 1.5 pushes the edge outwards by that much and rounds the three corners.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Polygon(x, y, v.data(), 3) - g.L(1.5f); },
        Paint::Vertical(SpritePainter::Lighter(kTriangleTeal, 0.4f), SpritePainter::Darker(kTriangleTeal, 0.2f),
                        g.Y(4), g.Y(50)),
        SpritePainter::Darker(kTriangleTeal, 0.55f), g.Outline());
}

void JackpotSlot(PixelCanvas& c, float ppu) {
    RoundPlate(c, Palette::Of(PaletteRole::Coin), 8 * ppu, ppu);
    const float w = W(c), h = H(c);
    // Both star radii come from the height alone, so a wider slot does not stretch the star. A
    // height of 28 gives radii of 11.76 and 5.6.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Star(x, y, w / 2, h / 2, h * 0.42f, h * 0.2f); },
                        Paint::Solid(Color{1, 1, 1, 0.55f}));
}

// Paints the backing disc, shoulders, hair, head, eyes and smile in that order, each over the
// last. The shoulders are a large disc centred below the square, clipped to radius 30 so they stay
// inside the backing disc of 31.
void Avatar(PixelCanvas& c, int n) {
    const DesignGrid g(c);
    const auto pick = [n](const auto& table) { return table[static_cast<size_t>(n) % table.size()]; };
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(31)); },
        Paint::Solid(pick(kAvatarBacks)), Ink(), g.Outline());
    // Halving `n` lets hair vary apart from skin: 0 and 3 share a skin but get hair 0 and 1. All
    // three choices repeat after six, so 6 looks the same as 0.
    const Color skin = pick(kSkins), hair = kHair[static_cast<size_t>(n / 2) % kHair.size()];
    // Shoulders, then the head with its hair.
    SpritePainter::Fill(c, [&](float x, float y) { return std::max(Sdf::Circle(x, y, g.X(32), g.Y(66), g.L(22)),
                                                                    Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(30))); },
                        Paint::Solid(SpritePainter::Darker(pick(kAvatarBacks), 0.35f)));
    // The hair disc is larger than the head and sits 3 units higher, so the head painted next
    // leaves 5 units of hair on top and none under the chin.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(28), g.L(14)); },
                        Paint::Solid(hair));
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(31), g.L(12)); },
                        Paint::Solid(skin));
    for (const float ex : {27.0f, 37.0f})
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(ex), g.Y(30), g.L(1.8f)); },
                            Paint::Solid(Ink()));
    // The smile: the lower half of a thin ring.
    const auto ring = [&](float x, float y) {
        const float d = Sdf::Circle(x, y, g.X(32), g.Y(33), g.L(5));
        // The first term is a ring 1.8 units thick. The second is positive above y = 33, so the
        // max removes the upper half.
        return std::max(std::fabs(d) - g.L(0.9f), g.Y(33) - y);
    };
    SpritePainter::Fill(c, ring, Paint::Solid(Color{0.6f, 0.2f, 0.2f, 1}));
}

// Reads the decimal number after `prefix`: "jackpot_slot_12" gives 12. An empty rest or any other
// character gives 0, so "jackpot_avatar_3x" is 0 as well. The name must be at least as long as the
// prefix, or substr throws; the callers here pass the prefix they were registered under.
int Suffix(std::string_view name, std::string_view prefix) {
    int n = 0;
    for (char ch : name.substr(prefix.size())) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
    }
    return n;
}

} // namespace

void JackpotPainter::Register(SpriteRegistry& reg) {
    reg.Register("jackpot_board", [](PixelCanvas& c, std::string_view, float ppu) { Field(c, ppu); }, {200, 200});
    // The border of 28 is wider than Field's corner radius of 22, so the round corners stay in the
    // parts that slicing does not stretch.
    reg.SetBorder("jackpot_board", {28, 28, 28, 28});
    reg.Register("jackpot_wall", [](PixelCanvas& c, std::string_view, float ppu) { RoundPlate(c, kBrass, 4 * ppu, ppu); },
                 {64, 8});
    reg.Register("jackpot_peg_on", [](PixelCanvas& c, std::string_view, float) { LitPeg(c); }, {64, 64});
    reg.Register("jackpot_peg_off", [](PixelCanvas& c, std::string_view, float) { UnlitPeg(c); }, {64, 64});
    reg.Register("jackpot_ball", [](PixelCanvas& c, std::string_view, float) { Sphere(c, Color::Hex(0xD8DEE9)); },
                 {64, 64});
    reg.Register("jackpot_bar", [](PixelCanvas& c, std::string_view, float ppu) { RoundPlate(c, kBarRed, 9 * ppu, ppu); },
                 {124, 18});
    reg.Register("jackpot_triangle", [](PixelCanvas& c, std::string_view, float) { Triangle(c); }, {64, 64});
    // This name also begins with the prefix registered next, so it relies on the full name being
    // matched first. Under the prefix, "jackpot" would read as 0 and paint the plate for prize 1.
    reg.Register("jackpot_slot_jackpot", [](PixelCanvas& c, std::string_view, float ppu) { JackpotSlot(c, ppu); },
                 {52, 28});
    reg.RegisterPrefix(
        "jackpot_slot_",
        [](PixelCanvas& c, std::string_view name, float ppu) {
            // The clamp keeps the index into the seven plates between 0 and 6: a 9 paints plate 7,
            // and an unreadable number, read as 0, paints plate 1.
            const int prize = std::clamp(Suffix(name, "jackpot_slot_"), 1, 7);
            RoundPlate(c, kPlates[static_cast<size_t>(prize) - 1], 8 * ppu, ppu);
        },
        {78, 54});
    // No clamp is needed here, because Avatar wraps the number around its tables.
    reg.RegisterPrefix(
        "jackpot_avatar_", [](PixelCanvas& c, std::string_view name, float) { Avatar(c, Suffix(name, "jackpot_avatar_")); },
        {64, 64});
}
