/*
 * Draws the backgrounds, icons and banner pieces of the views as signed distance shapes. A painter
 * hands SpritePainter a lambda that is negative inside the shape, with a paint for it, and later
 * fills cover earlier ones, so the order of the calls is the order of depth. Glow differs, as it
 * blends its pixels one by one. Coordinates are written in design units and scaled by a factor
 * taken from the canvas, while ppu sizes the outlines and corners of the painters that take it.
 * Register ties the painters to sprite names and design sizes, and the painters share no state.
 */
#include "game/art/ViewPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/BackgroundPainter.h"
#include "game/art/CardPainter.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

Color Of(PaletteRole r) { return Palette::Of(r); }
float W(const PixelCanvas& c) { return static_cast<float>(c.width()); }
float H(const PixelCanvas& c) { return static_cast<float>(c.height()); }

// A point of the level path at t in 0..1, in the map's own 720 x 760 units (y down).
Vec2 PathPoint(float t) { return {360 + 210 * std::sin(t * 2.6f * kPi), 700 - 640 * t}; }

// Distance to the path, sampled as a chain of short segments.
float PathDistance(float x, float y, float k) {
    // Larger than any distance on a canvas, so the first segment replaces it.
    float d = 1e9f;
    Vec2 a = PathPoint(0);
    // The 48 segments join 49 points from t = 0 to t = 1, with the end of one as the start of the
    // next, so the chain has no gaps. The points are in map units and x, y in pixels, hence the
    // scaling by k at this step.
    for (int i = 1; i <= 48; ++i) {
        const Vec2 b = PathPoint(i / 48.0f);
        d = std::min(d, Sdf::Segment(x, y, a.x * k, a.y * k, b.x * k, b.y * k));
        a = b;
    }
    // This is the distance to a bare line. HomeMap subtracts half a width from it, which turns the
    // line into a road.
    return d;
}

} // namespace

// The sun scales with the width and so stays round, while the ridge heights scale with h / 1280
// and keep their share of the height on a canvas of another shape.
void ViewPainter::Home(PixelCanvas& c) {
    BackgroundPainter::Sky(c);
    const float w = W(c), h = H(c), k = w / 720.0f;
    // The sun, then two rows of hills, the nearer one darker.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, 360 * k, 100 * k, 110 * k); },
        Paint::Solid(Color{1, 0.95f, 0.6f, 0.25f}), 30 * k);
    // This opaque disc of radius 56 covers the middle of the pale one of radius 110, which leaves
    // a soft halo around it.
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Circle(x, y, 360 * k, 100 * k, 56 * k); },
        Paint::Solid(Color{1, 0.93f, 0.55f, 1}));
    const Color far = Color::Hex(0x7ED957), nearHill = Color::Hex(0x4CB944);
    // The result is the ridge's height minus y, and with y down that is negative for all points
    // below the ridge. It is a vertical difference, not a true distance, which is close enough for
    // slopes this gentle. The inner lambda copies its captures, since it outlives the parameters
    // of the call that made it.
    auto hills = [&](float base, float amp, float freq, float phase) {
        return [=](float x, float y) { return (base + amp * std::sin(x / w * freq + phase)) * h / 1280.0f - y; };
    };
    // The ridge swings between 780 and 860 of 1280, so a gradient that starts at 760 begins just
    // above its highest crest.
    SpritePainter::Fill(
        c, [&](float x, float y) { return hills(820, 40, 7.0f, 0.5f)(x, y); },
        Paint::Vertical(far, SpritePainter::Darker(far, 0.12f), 760 * h / 1280, h));
    // Painted after the far row so that it overlaps it. Its ridge lies between 905 and 1015.
    SpritePainter::Fill(
        c, [&](float x, float y) { return hills(960, 55, 5.0f, 2.2f)(x, y); },
        Paint::Vertical(nearHill, SpritePainter::Darker(nearHill, 0.2f), 900 * h / 1280, h));
}

// The path climbs from y = 700 at t = 0 to y = 60 at t = 1 and swings between x = 150 and 570. The
// scale comes from the width alone, so the canvas has to keep the 720 to 760 ratio for the path to
// fill it.
void ViewPainter::HomeMap(PixelCanvas& c, float ppu) {
    const float k = W(c) / 720.0f;
    const Color sand = Color::Hex(0xF7E1A8), edge = Color::Hex(0xC9A15A);
    // The road: a sandy band with a darker rim and white dashes along its middle.
    SpritePainter::Fill(
        c, [&](float x, float y) { return PathDistance(x, y, k) - 30 * k; }, Paint::Solid(edge));
    // Half the road is 24 units here against 30 for the rim below it, so 6 units of the darker
    // colour show on either side.
    SpritePainter::Fill(
        c, [&](float x, float y) { return PathDistance(x, y, k) - 24 * k; }, Paint::Solid(sand));
    // The half step puts the dots in the middle of 24 equal parts of t, from about 0.02 to 0.98,
    // so none falls on an end of the road.
    for (int i = 0; i < 24; ++i) {
        const Vec2 p = PathPoint((i + 0.5f) / 24.0f);
        SpritePainter::Fill(
            c, [&](float x, float y) { return Sdf::Circle(x, y, p.x * k, p.y * k, 4 * k); },
            Paint::Solid(Color{1, 1, 1, 0.8f}));
    }
    // The stops: the first one is the next level (gold), the rest wait (grey-blue).
    for (int i = 0; i < 5; ++i) {
        // The stops fall at t = 0.08, 0.29, 0.50, 0.71 and 0.92. The first is therefore the
        // lowest, at y = 700 - 51.2 = 648.8.
        const Vec2 p = PathPoint(0.08f + i * 0.21f);
        const bool next = i == 0;
        const Color body = next ? Of(PaletteRole::Coin) : Of(PaletteRole::SecondaryTop);
        const Color rim = next ? Of(PaletteRole::CoinDark) : Of(PaletteRole::SecondaryOutline);
        const float r = (next ? 58 : 44) * k;
        // Testing the point 6 units higher moves the disc 6 units down, which makes it a shadow.
        // It has to come before the stop, which covers most of it.
        SpritePainter::Fill(
            c, [&](float x, float y) { return Sdf::Circle(x, y - 6 * k, p.x * k, p.y * k, r); },
            Paint::Solid(Color::Black(0.25f)), 3 * k);
        // The outline is held to at least one pixel, so it doesn't fade away on a small canvas.
        SpritePainter::Outlined(
            c, [&](float x, float y) { return Sdf::Circle(x, y, p.x * k, p.y * k, r); },
            Paint::Vertical(SpritePainter::Lighter(body, 0.35f), body, p.y * k - r, p.y * k + r), rim,
            std::max(1.0f, 5 * ppu));
        // The waiting stops get a star; the next one is left bare.
        if (!next)
            SpritePainter::Fill(
                c, [&](float x, float y) { return Sdf::Star(x, y, p.x * k, p.y * k, r * 0.5f, r * 0.22f); },
                Paint::Solid(Color{1, 1, 1, 0.85f}));
    }
}

void ViewPainter::BottomBar(PixelCanvas& c, float ppu) {
    const float w = W(c), h = H(c), r = 28 * ppu, ow = std::max(1.0f, 4 * ppu);
    // The half pixel taken off both half-sizes keeps the plate's edge just inside the canvas.
    auto body = [&](float x, float y) { return Sdf::RoundBox(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, r); };
    SpritePainter::Outlined(c, body, Paint::Vertical(Of(PaletteRole::PanelBody), Of(PaletteRole::PanelInset), 0, h),
                            Of(PaletteRole::PanelOutline), ow);
    // A gloss line under the top edge. The larger of two distances is their overlap, here the
    // plate shrunk by its outline and a strip 2 * ppu high. With ppu = 1 the outline is 4, so the
    // strip runs from y = 5 to y = 7.
    SpritePainter::Fill(
        c, [&](float x, float y) { return std::max(body(x, y) + ow, std::fabs(y - ow - 2 * ppu) - ppu); },
        Paint::Solid(Color{1, 1, 1, 0.7f}));
}

void ViewPainter::MapIcon(PixelCanvas& c) {
    // Fits the 64-unit grid into the shorter side and centres it on the longer one. A canvas of
    // 128 by 64 gives k = 1, ox = 32 and oy = 0.
    const float k = std::min(W(c), H(c)) / 64.0f, ox = (W(c) - 64 * k) / 2, oy = (H(c) - 64 * k) / 2;
    auto P = [&](float u, float v) { return Vec2{ox + u * k, oy + v * k}; };
    // The top edge zigzags between y = 14 and y = 8, which makes the sheet look folded. The
    // corners go round the outline in order, as a polygon needs.
    const Vec2 sheet[6] = {P(6, 14), P(24, 8), P(40, 14), P(58, 8), P(58, 50), P(6, 56)};
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Polygon(x, y, sheet, 6); }, Paint::Solid(Color::Hex(0xF7E1A8)),
        Color::Hex(0x8A4B12), std::max(1.0f, 3 * k));
    const Vec2 fold[4] = {P(24, 8), P(40, 14), P(40, 56), P(24, 50)};
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Polygon(x, y, fold, 4); }, Paint::Solid(Color::Hex(0xB8E986)));
    const Vec2 pin = P(44, 24);
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Circle(x, y, pin.x, pin.y, 8 * k); },
        Paint::Solid(Of(PaletteRole::Warning)), Of(PaletteRole::WarningOutline), std::max(1.0f, 2 * k));
}

void ViewPainter::ShopIcon(PixelCanvas& c) {
    const float k = std::min(W(c), H(c)) / 64.0f, ox = (W(c) - 64 * k) / 2, oy = (H(c) - 64 * k) / 2;
    const Color pink = Of(PaletteRole::PinkGem);
    SpritePainter::Fill(
        c,
        [&](float x, float y) {
            // The absolute value turns the disc into a ring 6 units thick around radius 12, and
            // the maximum cuts off what lies below y = 24. The bag is painted next and starts at y
            // = 22, so it hides the cut ends of the handle.
            return std::max(std::fabs(Sdf::Circle(x, y, ox + 32 * k, oy + 22 * k, 12 * k)) - 3 * k, y - (oy + 24 * k));
        },
        Paint::Solid(SpritePainter::Darker(pink, 0.45f)));
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::RoundBox(x, y, ox + 32 * k, oy + 40 * k, 24 * k, 18 * k, 6 * k); },
        Paint::Vertical(SpritePainter::Lighter(pink, 0.3f), pink, oy + 22 * k, oy + 58 * k),
        SpritePainter::Darker(pink, 0.45f), std::max(1.0f, 3 * k));
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Star(x, y, ox + 32 * k, oy + 41 * k, 10 * k, 4.5f * k); },
        Paint::Solid(Color::White()));
}

void ViewPainter::Curtain(PixelCanvas& c) {
    const float w = W(c), h = H(c), k = w / 720.0f;
    // A constant distance far below zero puts all pixels inside, so the gradient fills the whole
    // canvas.
    SpritePainter::Fill(
        c, [](float, float) { return -1e9f; },
        Paint::Vertical(Of(PaletteRole::SecondaryBottom), Of(PaletteRole::CardBack), 0, h));
    // A faint lattice of diamonds, as on the back of a card.
    const float cell = 90 * k;
    SpritePainter::Fill(
        c,
        [&](float x, float y) {
            // Both diagonals repeat every cell, and a line runs where u or v is zero; the minimum
            // joins the two sets of lines. std::fmod keeps the sign of its first argument, so 4 *
            // h is added to keep x - y positive. Without it the lines would vanish where y exceeds
            // x by enough.
            const float u = std::fmod(x + y, cell) - cell / 2, v = std::fmod(x - y + 4 * h, cell) - cell / 2;
            return std::min(std::fabs(u), std::fabs(v)) - 2 * k;
        },
        Paint::Solid(Color{1, 1, 1, 0.08f}));
    SpritePainter::Outlined(
        c, [&](float x, float y) { return Sdf::Diamond(x, y, w / 2, h / 2, 80 * k, 110 * k); },
        Paint::Solid(Of(PaletteRole::Coin)), Of(PaletteRole::CoinDark), 5 * k);
    SpritePainter::Fill(
        c, [&](float x, float y) { return Sdf::Star(x, y, w / 2, h / 2, 44 * k, 18 * k); },
        Paint::Solid(Color::White()));
}

void ViewPainter::Logo(PixelCanvas& c) {
    const float w = W(c), h = H(c), k = w / 560.0f;
    // Three cards fanned out; each is a rounded white face with a big pip.
    struct Fan {
        // The tilt in radians. Zero also marks the front card, which is last in the array so that
        // it is painted over the other two.
        float angle;
        // Picks the pip's colour and, on a tilted card, its shape: a diamond if set, a spade if
        // not.
        bool red;
    } const fan[3] = {{-0.35f, false}, {0.35f, true}, {0, true}};
    const float cw = 150 * k, ch = 212 * k, cx = w / 2, cy = h * 0.48f;
    for (const Fan& f : fan) {
        // The card centres lie on a circle of radius 120 around a point 120 units below (cx, cy).
        // At an angle of 0.35 that moves a card about 41 units sideways and 7 down.
        const float px = cx + std::sin(f.angle) * 120 * k, py = cy + (1 - std::cos(f.angle)) * 120 * k;
        SpritePainter::Fill(
            c, [&](float x, float y) { return Sdf::RotatedBox(x, y - 8 * k, px, py, cw / 2, ch / 2, f.angle, 14 * k); },
            Paint::Solid(Color::Black(0.3f)), 4 * k);
        SpritePainter::Outlined(
            c, [&](float x, float y) { return Sdf::RotatedBox(x, y, px, py, cw / 2, ch / 2, f.angle, 14 * k); },
            Paint::Solid(Of(PaletteRole::CardFace)), Of(PaletteRole::CardEdge), 3 * k);
        const Color pip = Of(f.red ? PaletteRole::CardRed : PaletteRole::CardBlack);
        // The exact comparison holds because the angle is a literal zero from the table, not a
        // computed value. The pips take no angle, so they stay upright on the tilted cards.
        if (f.angle == 0)
            SpritePainter::Fill(
                c, [&](float x, float y) { return Sdf::Heart(x, y, px, py, 90 * k); }, Paint::Solid(pip));
        else if (f.red)
            SpritePainter::Fill(
                c, [&](float x, float y) { return Sdf::Diamond(x, y, px, py, 34 * k, 48 * k); }, Paint::Solid(pip));
        else
            SpritePainter::Fill(
                c, [&](float x, float y) { return Sdf::Spade(x, y, px, py, 84 * k); }, Paint::Solid(pip));
    }
}

void ViewPainter::Ribbon(PixelCanvas& c, float ppu) {
    const float w = W(c), h = H(c), ow = std::max(1.0f, 4 * ppu), tail = h * 0.45f;
    const Color bar = Of(PaletteRole::PanelTitleBar), dark = SpritePainter::Darker(bar, 0.3f);
    // The folded ends sit lower than the band and notch inwards.
    for (const float side : {0.0f, 1.0f}) {
        // An end is 1.6 tails wide and the band starts 1.1 tails in, so the band covers half a
        // tail of it. At 600 by 130 a tail is 58.5, which makes the overlap about 29 units.
        const float x0 = side == 0 ? 0 : w - tail * 1.6f, x1 = side == 0 ? tail * 1.6f : w;
        const float notch = side == 0 ? x0 + tail * 0.6f : x1 - tail * 0.6f;
        const Vec2 end[5] = {{x0, h * 0.3f}, {x1, h * 0.3f}, {x1, h}, {x0, h}, {notch, h * 0.65f}};
        SpritePainter::Outlined(
            c, [&](float x, float y) { return Sdf::Polygon(x, y, end, 5); }, Paint::Solid(dark),
            Of(PaletteRole::PanelOutline), ow);
    }
    // Drawn after the ends to lie over them. It spans 0.02 to 0.82 of the height, so the lowest
    // 0.18 of the ends hangs out beneath it.
    auto band = [&](float x, float y) {
        return Sdf::RoundBox(x, y, w / 2, h * 0.42f, w / 2 - tail * 1.1f, h * 0.4f, 10 * ppu);
    };
    SpritePainter::Outlined(c, band, Paint::Vertical(SpritePainter::Lighter(bar, 0.2f), bar, 0, h * 0.82f),
                            Of(PaletteRole::PanelOutline), ow);
}

void ViewPainter::Glow(PixelCanvas& c) {
    const float w = W(c), h = H(c), cx = w / 2, cy = h / 2, reach = std::min(w, h) / 2;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Measured from the pixel's centre, hence the half, and divided by reach so that 1 is
            // the rim of the largest circle that fits.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = Sdf::Length(dx, dy) / reach;
            // Beyond the rim 1 - d would turn the alpha negative, so those pixels are left as they
            // are.
            if (d >= 1) continue;
            // The cosine peaks 12 times in a full turn, which gives a ray every 30 degrees, and is
            // shifted into 0..1.
            const float ray = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
            // Fades in a straight line to zero at the rim. Halfway out the alpha is 0.3 on a ray
            // and 0.125 between two rays.
            const float a = (1 - d) * (0.25f + 0.35f * ray);
            c.Blend(x, y, Color{1, 0.92f, 0.55f, 1}, a);
        }
}

// The sizes have to agree with the numbers in the painters: Home, HomeMap and Curtain divide the
// width by 720, Logo by 560, and the icons use a grid of 64.
void ViewPainter::Register(SpriteRegistry& reg) {
    reg.Register("bg_home", [](PixelCanvas& c, std::string_view, float) { Home(c); }, {720, 1280});
    reg.Register("home_map", [](PixelCanvas& c, std::string_view, float ppu) { HomeMap(c, ppu); }, {720, 760});
    reg.Register("bottom_bar", [](PixelCanvas& c, std::string_view, float ppu) { BottomBar(c, ppu); }, {672, 168});
    // The 32-unit border holds the plate's 28-unit corners whole, so they keep their shape when
    // the middle is stretched.
    reg.SetBorder("bottom_bar", {32, 32, 32, 32});
    reg.Register("icon_map", [](PixelCanvas& c, std::string_view, float) { MapIcon(c); }, {64, 64});
    reg.Register("icon_shop", [](PixelCanvas& c, std::string_view, float) { ShopIcon(c); }, {64, 64});
    reg.Register("curtain", [](PixelCanvas& c, std::string_view, float) { Curtain(c); }, {720, 1280});
    reg.Register("logo", [](PixelCanvas& c, std::string_view, float) { Logo(c); }, {560, 360});
    reg.Register("ribbon", [](PixelCanvas& c, std::string_view, float ppu) { Ribbon(c, ppu); }, {600, 130});
    reg.Register("finish_glow", [](PixelCanvas& c, std::string_view, float) { Glow(c); }, {640, 640});
}
