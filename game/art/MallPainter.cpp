/*
 * Paints the mall screen's sprites from distance functions, each picture built up back to front.
 * Register binds the names; the callbacks either carry a captured number, pass the sprite name on
 * to Icon, or read the digits out of a tile name. Notes, icons and handles are placed on the
 * 64-unit DesignGrid, whereas the pill and the map tiles compute their own scale from the canvas
 * or the pixels per unit. CashColour is the shared source of colour for both the cash and the
 * building tiles, so a change there shows in both.
 */
#include "game/art/MallPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {


Color Of(PaletteRole r) { return Palette::Of(r); }
Color Ink() { return Of(PaletteRole::TextOutline); }

// `top` and `bottom` are design units and should be the upper and lower edge of the shape being
// filled, so that the light end of the gradient falls on its top edge and the plain body colour on
// its foot.
Paint Shaded(Color body, const DesignGrid& g, float top, float bottom) {
    return Paint::Vertical(SpritePainter::Lighter(body, 0.3f), body, g.Y(top), g.Y(bottom));
}

// `dx` and `dy` move the whole note from the centre of the square, in design units. The gradient
// limits 17 and 47 are 32 - 15 and 32 + 15, and they shift by `dy` too, so every note in a stack
// is shaded alike.
void Note(PixelCanvas& c, const DesignGrid& g, Color body, float dx, float dy) {
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32 + dx), g.Y(32 + dy), g.L(27), g.L(15), g.L(4)); },
        Shaded(body, g, 17 + dy, 47 + dy), SpritePainter::Darker(body, 0.45f), g.Outline());
    // The outline is held to at least one pixel, so it does not fade away when the sprite is drawn
    // small.
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32 + dx), g.Y(32 + dy), g.L(8)); },
                            Paint::Solid(SpritePainter::Lighter(body, 0.55f)), SpritePainter::Darker(body, 0.3f),
                            std::max(1.0f, 2 * g.k));
}

// One point list serves both directions: `s` mirrors it about y = 32. Pointing up, the tip is at
// 32 - 24 = 8 and the foot at 56; pointing down, they trade places. The shading keeps its 8 to 56
// range, so both arrows are lit from above.
void Arrow(PixelCanvas& c, const DesignGrid& g, bool up) {
    const float s = up ? 1.0f : -1.0f;
    const Vec2 shape[7] = {{g.X(32), g.Y(32 - 24 * s)}, {g.X(56), g.Y(32 - 2 * s)}, {g.X(42), g.Y(32 - 2 * s)},
                           {g.X(42), g.Y(32 + 24 * s)}, {g.X(22), g.Y(32 + 24 * s)}, {g.X(22), g.Y(32 - 2 * s)},
                           {g.X(8), g.Y(32 - 2 * s)}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 7); },
                            Shaded(Of(PaletteRole::PrimaryTop), g, 8, 56), Of(PaletteRole::PrimaryOutline), g.Outline());
}

void BoostIcon(PixelCanvas& c, const DesignGrid& g) {
    const Vec2 bolt[6] = {{g.X(38), g.Y(4)},  {g.X(14), g.Y(36)}, {g.X(30), g.Y(36)},
                          {g.X(24), g.Y(60)}, {g.X(50), g.Y(26)}, {g.X(34), g.Y(26)}};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, bolt, 6); },
                            Shaded(Of(PaletteRole::Coin), g, 4, 60), Of(PaletteRole::CoinDark), g.Outline());
}

void VideoIcon(PixelCanvas& c, const DesignGrid& g) {
    const Color body = Of(PaletteRole::PinkGem);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(27), g.L(20), g.L(7)); },
                            Shaded(body, g, 12, 52), SpritePainter::Darker(body, 0.45f), g.Outline());
    // The triangle's centre of mass is at x = (25 + 45 + 25) / 3, about 31.7, which makes it look
    // centred although its tip reaches further right than its back reaches left.
    const Vec2 play[3] = {{g.X(25), g.Y(20)}, {g.X(45), g.Y(32)}, {g.X(25), g.Y(44)}};
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Polygon(x, y, play, 3); }, Paint::Solid(Color::White()));
}

void CalendarIcon(PixelCanvas& c, const DesignGrid& g) {
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(35), g.L(25), g.L(23), g.L(5)); },
                            Paint::Solid(Color::White()), Of(PaletteRole::SecondaryOutline), g.Outline());
    // Spans y 12 to 26, flush with the page's top edge at 35 - 23 = 12, and is one unit narrower
    // than the page on each side.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(19), g.L(24), g.L(7), g.L(3)); },
                        Paint::Solid(Of(PaletteRole::Warning)));
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the whole-number division the row, so the division
        // has to happen before the cast. For i = 4 that is column 1, row 1, a dot at (32, 45).
        const float cx = g.X(20 + 12 * static_cast<float>(i % 3)), cy = g.Y(34 + 11 * static_cast<float>(i / 3));
        SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(3.5f)); },
                            Paint::Solid(Of(PaletteRole::SecondaryBottom)));
    }
}

void HomeIcon(PixelCanvas& c, const DesignGrid& g) {
    const Vec2 house[5] = {{g.X(32), g.Y(6)}, {g.X(60), g.Y(30)}, {g.X(52), g.Y(30)}, {g.X(52), g.Y(58)}, {g.X(12), g.Y(58)}};
    const Vec2 left[2] = {{g.X(12), g.Y(30)}, {g.X(4), g.Y(30)}};
    // The points must follow the outline in order: roof tip, right eave, down the right wall,
    // along the floor, then up the left wall to the left eave. The eaves stick out 8 units past
    // the walls.
    const Vec2 shape[7] = {house[0], house[1], house[2], house[3], house[4], left[0], left[1]};
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Polygon(x, y, shape, 7); },
                            Shaded(Of(PaletteRole::Warning), g, 6, 58), Of(PaletteRole::WarningOutline), g.Outline());
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(47), g.L(7), g.L(11), g.L(2)); },
                        Paint::Solid(Of(PaletteRole::PanelBody)));
}

void DiscoIcon(PixelCanvas& c, const DesignGrid& g) {
    const float cx = g.X(32), cy = g.Y(34);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, cx, cy, g.L(24)); },
                            Shaded(Of(PaletteRole::BlueGem), g, 10, 58), SpritePainter::Darker(Of(PaletteRole::BlueGem), 0.5f),
                            g.Outline());
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Keeps a checkerboard of the 5 by 5 cells. The test is against 0 because the
            // remainder of a negative odd sum is -1 in C++, so comparing with 1 would treat the
            // two sides differently.
            if ((row + col) % 2 != 0) continue;
            const float tx = cx + g.L(9) * static_cast<float>(col), ty = cy + g.L(9) * static_cast<float>(row);
            // Drops cells too near the rim. The corner cells lie about 25.5 units out and go,
            // while those two steps straight out, at 18, stay; nine tiles remain.
            if (Sdf::Length(tx - cx, ty - cy) > g.L(20)) continue;
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, tx, ty, g.L(3.5f), g.L(3.5f), g.L(1)); },
                                Paint::Solid(Color{1, 1, 1, 0.75f}));
        }
    // A distance to a line less 1.5 gives a round-ended stroke 3 units thick; it stops at y = 10,
    // the top of the ball (34 - 24).
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::Segment(x, y, g.X(32), g.Y(2), g.X(32), g.Y(10)) - g.L(1.5f); },
                        Paint::Solid(Ink()));
}

void LockBadge(PixelCanvas& c, const DesignGrid& g) {
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(30)); },
                            Paint::Solid(Color{0.1f, 0.2f, 0.35f, 0.55f}), Color::White(), std::max(1.0f, 2 * g.k));
    const Color gold = Of(PaletteRole::Coin);
    SpritePainter::Fill(c,
                        [&](float x, float y) {
                            // A band around radius 10, from 7 to 13, cut off below y = 30. The
                            // lock's body starts at 40 - 12 = 28 and is painted afterwards, so it
                            // covers the cut ends of the shackle.
                            const float ring = std::fabs(Sdf::Circle(x, y, g.X(32), g.Y(26), g.L(10))) - g.L(3);
                            return std::max(ring, y - g.Y(30));
                        },
                        Paint::Solid(Of(PaletteRole::Metal)));
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(40), g.L(15), g.L(12), g.L(3)); },
                            Shaded(gold, g, 28, 52), Of(PaletteRole::CoinDark), g.Outline());
}

void Handle(PixelCanvas& c, int level) {
    const DesignGrid g(c);
    const PaletteRole roles[3] = {PaletteRole::BlueGem, PaletteRole::Coin, PaletteRole::PinkGem};
    // Clamping keeps the index inside the three colours: a negative level looks like 0 and one
    // above 2 looks like 2.
    const Color body = Of(roles[std::clamp(level, 0, 2)]);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::Heart(x, y, g.X(32), g.Y(33), g.L(50)); },
                            Shaded(body, g, 8, 58), SpritePainter::Darker(body, 0.45f), g.Outline());
}

// Reads a single decimal digit. A position past the end or a character that is not a digit gives
// 0, so a malformed name still yields a usable number instead of an out-of-range read.
int Digit(std::string_view name, size_t at) {
    return at < name.size() && name[at] >= '0' && name[at] <= '9' ? name[at] - '0' : 0;
}

} // namespace

// Types other than 1 and 2, including negative ones, fall back to the ordinary cash colour, so
// callers need not check the range.
Color MallPainter::CashColour(int cashType) {
    switch (cashType) {
    case 1: return Of(PaletteRole::BlueGem);
    case 2: return Color{1.0f, 0.45f, 0.15f, 1};
    default: return Of(PaletteRole::Cash);
    }
}

void MallPainter::Cash(PixelCanvas& c, int cashType, bool big) {
    const DesignGrid g(c);
    const Color body = CashColour(cashType);
    if (!big) {
        Note(c, g, body, 0, 0);
        return;
    }
    // Goes from the back note to the front one: offsets (-4, 8), (0, 0) and (4, -8), from lower
    // left to upper right. The last one painted lies on top, so reversing the list would turn the
    // stack over.
    for (const float d : {-8.0f, 0.0f, 8.0f}) Note(c, g, body, d * 0.5f, -d);
}

void MallPainter::HudPill(PixelCanvas& c, float ppu) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Borders and corners come from `ppu` and not from the canvas size, so they keep their
    // thickness if the pill is given another shape. At the registered height of 72 units the
    // radius is min(34, 28) = 28.
    const float r = std::min(h / 2 - 2 * ppu, 28 * ppu);
    // The shadow has the pill's size but its centre is 4 units lower, so only a strip along the
    // bottom shows once the body is painted over it. At 72 units high it ends at 71, just inside
    // the canvas.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2 + 3 * ppu, w / 2 - 3 * ppu, h / 2 - 4 * ppu, r); },
                        Paint::Solid(Color{0, 0, 0, 0.3f}), 3 * ppu);
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2 - ppu, w / 2 - 3 * ppu, h / 2 - 4 * ppu, r); },
                            Paint::Solid(Of(PaletteRole::PanelBody)), Of(PaletteRole::PanelOutline), std::max(1.0f, 3 * ppu));
}

void MallPainter::MapTile(PixelCanvas& c, int cashType, int building) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The smaller of the two ratios, so the details keep their proportions on a canvas of another
    // shape; the walls and awning still take their widths from the canvas itself.
    const float k = std::min(w / 200.0f, h / 240.0f);
    const Color wall = SpritePainter::Lighter(CashColour(cashType), 0.25f + 0.08f * static_cast<float>(building));
    // Higher building numbers stand taller: building 0 starts 60 units below the canvas top,
    // building 3 only 36. The awning and windows are placed from `top` and move up with it.
    const float top = (60 - 8 * static_cast<float>(building)) * k;
    SpritePainter::Outlined(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, (h + top) / 2, w * 0.38f, (h - top) / 2 - 4 * k, 10 * k); },
                            Paint::Vertical(SpritePainter::Lighter(wall, 0.3f), wall, top, h), SpritePainter::Darker(wall, 0.5f),
                            std::max(1.0f, 3 * k));
    // A striped awning and rows of lit windows.
    const Color awning = building % 2 == 0 ? Of(PaletteRole::Warning) : Of(PaletteRole::Coin);
    // At 0.42 of the width against the walls' 0.38, the awning overhangs the building on both
    // sides.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, top + 12 * k, w * 0.42f, 10 * k, 5 * k); },
                        Paint::Solid(awning));
    const int rows = 3 + building % 3;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < 3; ++col) {
            const float cx = w / 2 + (static_cast<float>(col) - 1) * 40 * k;
            const float cy = top + (42 + 34 * static_cast<float>(r)) * k;
            // Leaves out rows that would run into the door. On a 240-unit tile the limit is 190:
            // building 2 asks for five rows, centred at 86, 120, 154, 188 and 222, and the last is
            // skipped.
            if (cy > h - 50 * k) continue;
            SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, 12 * k, 10 * k, 3 * k); },
                                Paint::Solid(Color{1.0f, 0.95f, 0.7f, 1}));
        }
    // Comes after the windows because it may overlap them: the door's top is at h - 46, or 194 on
    // a 240-unit tile, while a window centred at 188 reaches down to 198.
    SpritePainter::Fill(c, [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h - 26 * k, 18 * k, 20 * k, 4 * k); },
                        Paint::Solid(SpritePainter::Darker(wall, 0.45f)));
}

// Chooses the drawing by the full sprite name. An unknown name paints nothing, so a new icon needs
// both a branch here and an entry in the list in Register.
void MallPainter::Icon(PixelCanvas& c, std::string_view name) {
    const DesignGrid g(c);
    if (name == "icon_boost") BoostIcon(c, g);
    else if (name == "icon_video") VideoIcon(c, g);
    else if (name == "icon_calendar") CalendarIcon(c, g);
    else if (name == "icon_arrow_up") Arrow(c, g, true);
    else if (name == "icon_arrow_down") Arrow(c, g, false);
    else if (name == "icon_home") HomeIcon(c, g);
    else if (name == "icon_disco") DiscoIcon(c, g);
    else if (name == "island_lock") LockBadge(c, g);
}

void MallPainter::Register(SpriteRegistry& reg) {
    // The order has to agree with the type numbers in CashColour: 0 falls to the default, 1 is
    // blue, 2 is red.
    const char* kinds[3] = {"normal", "blue", "red"};
    for (int t = 0; t < 3; ++t) {
        reg.Register(std::string("Images/game/img_cash_") + kinds[t],
                     [t](PixelCanvas& c, std::string_view, float) { Cash(c, t, false); }, {64, 64});
        // Type 0 has no suffix for the big picture, though the small one is called "_normal".
        reg.Register(t == 0 ? std::string("Images/game/img_big_cash") : std::string("Images/game/img_big_cash_") + kinds[t],
                     [t](PixelCanvas& c, std::string_view, float) { Cash(c, t, true); }, {96, 96});
        reg.Register("disco_handle_" + std::to_string(t), [t](PixelCanvas& c, std::string_view, float) { Handle(c, t); },
                     {64, 64});
    }
    reg.Register("hud_pill", [](PixelCanvas& c, std::string_view, float ppu) { HudPill(c, ppu); }, {240, 72});
    for (const char* icon : {"icon_boost", "icon_video", "icon_calendar", "icon_arrow_up", "icon_arrow_down",
                             "icon_home", "icon_disco", "island_lock"})
        reg.Register(icon, [](PixelCanvas& c, std::string_view name, float) { Icon(c, name); }, {64, 64});
    reg.RegisterPrefix("map_tile_",
                       [](PixelCanvas& c, std::string_view name, float) {
                           // The prefix is 9 characters long, so in "map_tile_2_1" the cash type
                           // is read at 9 and the building at 11, skipping the underscore. Both
                           // numbers are expected to be one digit.
                           const size_t at = std::string_view("map_tile_").size();
                           MapTile(c, Digit(name, at), Digit(name, at + 2));
                       },
                       {200, 240});
}
