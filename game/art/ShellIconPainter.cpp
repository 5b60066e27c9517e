/*
 * Paints the icons of menus and settings, plus the coloured language tiles, on a 64-unit grid that
 * IconGrid scales to the canvas. Each painter builds its picture from distance functions, where
 * std::min joins shapes and std::max cuts them, and layers them from back to front. Most layers go
 * through Shape, which adds a darker edge; details that should have none are filled directly.
 * Register maps fixed names to plain functions and gives names starting with "lang_" to a painter
 * that reads the number in the name.
 */
#include "game/art/ShellIconPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/IconBody.h"
#include "game/art/IconGrid.h"

using namespace engine;
namespace {

constexpr float kPi = 3.14159265f;

Color Of(PaletteRole r) { return Palette::Of(r); }

// A filled shape with the darker edge every icon has.
template <class F>
void Shape(PixelCanvas& c, const IconGrid& g, const F& sdf, Color body) {
    IconBody::Fill(c, g, sdf, body);
}

// The red stroke across an icon that is switched off.
void Slash(PixelCanvas& c, const IconGrid& g) {
    // Callers paint this last so that it crosses the finished icon. The outline separates the
    // stroke from the grey beneath it.
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Segment(x, y, g.X(10), g.Y(10), g.X(54), g.Y(54)) - g.L(3.5f); },
        Paint::Solid(Of(PaletteRole::Warning)), Of(PaletteRole::TextOnButton), g.L(2));
}

void Speaker(PixelCanvas& c, bool on) {
    const IconGrid g(c);
    const Color body = on ? Of(PaletteRole::TextOnButton) : Of(PaletteRole::DisabledTop);
    const Vec2 cone[6] = {{g.X(8), g.Y(24)},  {g.X(20), g.Y(24)}, {g.X(34), g.Y(11)},
                          {g.X(34), g.Y(53)}, {g.X(20), g.Y(40)}, {g.X(8), g.Y(40)}};
    Shape(
        c, g, [&](float x, float y) { return Sdf::Polygon(x, y, cone, 6); }, body);
    // The two sound waves are rings around the mouth of the cone at (34, 32).
    for (const float r : {10.0f, 19.0f}) {
        auto wave = [&](float x, float y) {
            const float ring = std::fabs(Sdf::Circle(x, y, g.X(34), g.Y(32), g.L(r))) - g.L(2.5f);
            // Drops everything left of x 38, so only the arcs facing away from the cone remain.
            return std::max(ring, g.X(38) - x);
        };
        SpritePainter::Fill(c, wave, Paint::Solid(body));
    }
    if (!on) Slash(c, g);
}

void Note(PixelCanvas& c, bool on) {
    const IconGrid g(c);
    const Color body = on ? Of(PaletteRole::TextOnButton) : Of(PaletteRole::DisabledTop);
    // Heads, stems and beam are joined into one distance before painting. Painted separately, each
    // would get its own dark edge across the joints.
    auto note = [&](float x, float y) {
        float d = std::min(Sdf::Circle(x, y, g.X(20), g.Y(48), g.L(8)), Sdf::Circle(x, y, g.X(44), g.Y(42), g.L(8)));
        d = std::min(d, Sdf::RoundBox(x, y, g.X(26), g.Y(29), g.L(2.5f), g.L(19), 0));
        d = std::min(d, Sdf::RoundBox(x, y, g.X(50), g.Y(23), g.L(2.5f), g.L(19), 0));
        const Vec2 beam[4] = {{g.X(24), g.Y(10)}, {g.X(52), g.Y(4)}, {g.X(52), g.Y(12)}, {g.X(24), g.Y(18)}};
        return std::min(d, Sdf::Polygon(x, y, beam, 4));
    };
    Shape(c, g, note, body);
    if (!on) Slash(c, g);
}

void Globe(PixelCanvas& c) {
    const IconGrid g(c);
    const Color sea = Of(PaletteRole::BlueGem);
    Shape(
        c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(27)); }, sea);
    const Color line{1, 1, 1, 0.8f};
    auto lines = [&](float x, float y) {
        const float cx = g.X(32), cy = g.Y(32);
        float d = std::fabs(x - cx) - g.L(1.5f);
        d = std::min(d, std::fabs(y - cy) - g.L(1.5f));
        // Stretching x by 2.2 turns the circle into an ellipse about 12.3 wide each side and 27
        // high. Dividing by 2.2 afterwards brings the distance back to scale at the sides, so the
        // line there matches the straight ones.
        const float meridian = std::fabs(Sdf::Length((x - cx) * 2.2f, y - cy) - g.L(27)) / 2.2f - g.L(1.5f);
        d = std::min(d, meridian);
        // Clips the lines to radius 25, leaving the rim of the globe, which has radius 27,
        // uncovered.
        return std::max(d, Sdf::Circle(x, y, cx, cy, g.L(25)));
    };
    SpritePainter::Fill(c, lines, Paint::Solid(line));
}

void Help(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32), g.Y(32), g.L(27)); },
        Of(PaletteRole::SecondaryBottom));
    SpritePainter::Label(c, "?", g.X(32), g.Y(33), g.L(40), Of(PaletteRole::TextOnButton), true);
}

void Share(PixelCanvas& c) {
    const IconGrid g(c);
    // In grid units, unlike the point arrays of the other icons that are already converted; the
    // loop below applies g.X and g.Y.
    const Vec2 dots[3] = {{46, 14}, {16, 32}, {46, 50}};
    auto links = [&](float x, float y) {
        return std::min(Sdf::Segment(x, y, g.X(16), g.Y(32), g.X(46), g.Y(14)),
                        Sdf::Segment(x, y, g.X(16), g.Y(32), g.X(46), g.Y(50))) -
               g.L(3);
    };
    const Color body = Of(PaletteRole::PrimaryBottom);
    // The links go first so that the dots cover their ends.
    SpritePainter::Fill(c, links, Paint::Solid(SpritePainter::Darker(body, 0.2f)));
    for (const Vec2& d : dots)
        Shape(
            c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(d.x), g.Y(d.y), g.L(9)); }, body);
}

void Exit(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(22), g.Y(32), g.L(14), g.L(25), g.L(3)); },
        Of(PaletteRole::PanelOutline));
    // The tail starts at x 26, inside the door that ends at x 36, so the arrow appears to come out
    // of it.
    const Vec2 arrow[7] = {{g.X(26), g.Y(27)}, {g.X(42), g.Y(27)}, {g.X(42), g.Y(17)}, {g.X(60), g.Y(32)},
                           {g.X(42), g.Y(47)}, {g.X(42), g.Y(37)}, {g.X(26), g.Y(37)}};
    Shape(
        c, g, [&](float x, float y) { return Sdf::Polygon(x, y, arrow, 7); }, Of(PaletteRole::Warning));
}

void Avatar(PixelCanvas& c) {
    const IconGrid g(c);
    const Color body = Of(PaletteRole::PanelTitleBar);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(29), g.L(29), g.L(10)); },
        Of(PaletteRole::SecondaryTop));
    auto person = [&](float x, float y) {
        const float head = Sdf::Circle(x, y, g.X(32), g.Y(24), g.L(11));
        // The circle is cut at y 58, which gives the bust a flat base 3 units above the bottom of
        // the tile.
        const float shoulders = std::max(Sdf::Circle(x, y, g.X(32), g.Y(62), g.L(22)), y - g.Y(58));
        return std::min(head, shoulders);
    };
    Shape(c, g, person, body);
}

void Edit(PixelCanvas& c) {
    const IconGrid g(c);
    const float a = -kPi / 4;
    Shape(
        c, g, [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(36), g.Y(28), g.L(20), g.L(7), a, g.L(1)); },
        Of(PaletteRole::Coin));
    // The base from (17, 37) to (27, 47) is about 14.1 long with its middle at (22, 42). That
    // matches the lower end of the shaft, which is 14 wide, so moving or resizing one means
    // recomputing the other.
    const Vec2 tip[3] = {{g.X(17), g.Y(37)}, {g.X(27), g.Y(47)}, {g.X(10), g.Y(54)}};
    Shape(
        c, g, [&](float x, float y) { return Sdf::Polygon(x, y, tip, 3); }, Of(PaletteRole::PanelOutline));
}

void Chest(PixelCanvas& c) {
    const IconGrid g(c);
    const Color wood = Of(PaletteRole::PanelOutline);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(40), g.L(27), g.L(16), g.L(3)); }, wood);
    // The lid reaches down to y 28 while the box starts at y 24, so the two overlap and no gap
    // shows. The clasp, y 22 to 38, then bridges the joint.
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(19), g.L(27), g.L(9), g.L(7)); },
        SpritePainter::Lighter(wood, 0.2f));
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(30), g.L(6), g.L(8), g.L(2)); },
        Of(PaletteRole::Coin));
}

void Gift(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(40), g.L(24), g.L(19), g.L(3)); },
        Of(PaletteRole::PinkGem));
    const Color ribbon = Of(PaletteRole::Coin);
    // A plain fill without an edge, exactly as tall as the box, so that the ribbon reads as lying
    // flat on it.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(40), g.L(4), g.L(19), 0); },
        Paint::Solid(ribbon));
    // The bow's loops are centred at x 23 and 41 and reach down to y 23, overlapping the top of
    // the box at y 21.
    for (const float side : {-1.0f, 1.0f})
        Shape(
            c, g, [&](float x, float y) { return Sdf::Circle(x, y, g.X(32 + side * 9), g.Y(15), g.L(8)); }, ribbon);
}

void Tool(PixelCanvas& c) {
    const IconGrid g(c);
    const float a = kPi / 4;
    Shape(
        c, g, [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(38), g.Y(38), g.L(20), g.L(3.5f), a, g.L(1)); },
        Of(PaletteRole::PanelOutline));
    // Painted after the handle, whose upper end lies near (24, 24) and is hidden under this head.
    Shape(
        c, g, [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(18), g.Y(18), g.L(10), g.L(13), a, g.L(5)); },
        Of(PaletteRole::Metal));
}

void Seeds(PixelCanvas& c) {
    const IconGrid g(c);
    const Vec2 seeds[3] = {{22, 40}, {42, 40}, {32, 22}};
    for (const Vec2& s : seeds)
        Shape(
            c, g, [&](float x, float y) { return Sdf::Length((x - g.X(s.x)) * 1.5f, y - g.Y(s.y)) / 1.5f - g.L(9); },
            Of(PaletteRole::Cash));
}

void Booster(PixelCanvas& c) {
    const IconGrid g(c);
    Shape(
        c, g,
        [&](float x, float y) { return Sdf::RotatedBox(x, y, g.X(26), g.Y(40), g.L(20), g.L(4), -kPi / 4, g.L(2)); },
        Of(PaletteRole::PanelOutline));
    // The star covers the upper end of the stick, which lies near (40, 26).
    Shape(
        c, g, [&](float x, float y) { return Sdf::Star(x, y, g.X(42), g.Y(22), g.L(17), g.L(7)); },
        Of(PaletteRole::Star));
}

// Neighbouring languages take different colours of the palette.
Color LanguageHue(int language) {
    constexpr PaletteRole kRoles[] = {
        PaletteRole::SecondaryBottom, PaletteRole::PrimaryBottom, PaletteRole::Warning, PaletteRole::PinkGem,
        PaletteRole::CoinDark,        PaletteRole::BlueGem,       PaletteRole::Cash,    PaletteRole::PanelTitleBar};
    constexpr int n = static_cast<int>(std::size(kRoles));
    // The second remainder makes negative numbers usable: with 8 roles, -1 gives 7, and 9 wraps to
    // 1.
    return Of(kRoles[((language % n) + n) % n]);
}

void LanguageTile(PixelCanvas& c, std::string_view name) {
    // Stays 1 when the parse below fails, because from_chars does not write on failure.
    int language = 1;
    // Takes what follows the first underscore: "lang_12" gives 12 and so role 4. With no
    // underscore, npos + 1 wraps to 0 and the whole name is tried.
    const std::string_view digits = name.substr(name.find('_') + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), language);
    const IconGrid g(c);
    Shape(
        c, g, [&](float x, float y) { return Sdf::RoundBox(x, y, g.X(32), g.Y(32), g.L(29), g.L(22), g.L(8)); },
        LanguageHue(language));
}

} // namespace

void ShellIconPainter::Register(SpriteRegistry& reg) {
    using Fn = void (*)(PixelCanvas&);
    // Table entries must convert to a plain function pointer, so lambdas here cannot capture.
    // Speaker and Note are wrapped to fix their on/off argument.
    const std::pair<const char*, Fn> simple[] = {
        {"icon_sound", [](PixelCanvas& c) { Speaker(c, true); }},
        {"icon_sound_off", [](PixelCanvas& c) { Speaker(c, false); }},
        {"icon_music", [](PixelCanvas& c) { Note(c, true); }},
        {"icon_music_off", [](PixelCanvas& c) { Note(c, false); }},
        {"icon_globe", Globe},
        {"icon_help", Help},
        {"icon_share", Share},
        {"icon_exit", Exit},
        {"icon_avatar", Avatar},
        {"icon_edit", Edit},
        {"icon_chest", Chest},
        {"icon_gift", Gift},
        {"icon_tool", Tool},
        {"icon_seeds", Seeds},
        {"icon_booster", Booster},
    };
    const Vec2 size{64, 64};
    for (const auto& [name, fn] : simple)
        reg.Register(
            name, [fn = fn](PixelCanvas& c, std::string_view, float) { fn(c); }, size);
    reg.RegisterPrefix(
        "lang_", [](PixelCanvas& c, std::string_view name, float) { LanguageTile(c, name); }, size);
}
