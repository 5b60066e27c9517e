/*
 * Paints the mascot in one of several poses, picked by the part of the sprite name after
 * "mascot_". Draw turns that text into a Pose, then lays the bird down from back to front with a
 * Pen, which converts design units to pixels. Wings, eyes and beak each look at the pose
 * themselves, so a new pose falls through to their ordinary look until it is handled there. The
 * paint order matters, since later parts hide the joints of earlier ones.
 */
#include "game/art/MascotPainter.h"

#include <algorithm>
#include <functional>

#include "engine/render/Sdf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/DesignGrid.h"

using namespace engine;

namespace {

Color Of(PaletteRole r) { return Palette::Of(r); }

// Everything is drawn on the 64-unit square, in design units.
struct Pen {
    // Held by reference, so a Pen must not outlive its canvas; the grid has to be made from that
    // same canvas.
    PixelCanvas& c;
    DesignGrid g;
    Color edge = Of(PaletteRole::PanelOutline);

    // `sdf` is called with pixel positions, so callers convert their design units first. The
    // outline is 0.7 of the grid's usual one.
    void Shape(const std::function<float(float, float)>& sdf, const engine::Paint& paint, bool outlined = true) {
        if (outlined) SpritePainter::Outlined(c, sdf, paint, edge, g.Outline() * 0.7f);
        else SpritePainter::Fill(c, sdf, paint);
    }
    void Disc(float x, float y, float r, Color colour, bool outlined = true) {
        const float cx = g.X(x), cy = g.Y(y), rr = g.L(r);
        Shape([=](float px, float py) { return Sdf::Circle(px, py, cx, cy, rr); }, Paint::Solid(colour), outlined);
    }
    // A stroke from a to b, w units wide.
    void Line(float ax, float ay, float bx, float by, float w, Color colour) {
        // Converted once here and copied into the function, so the work is not repeated for each
        // pixel. `w` is the full width, hence the half subtracted from the distance to the
        // segment.
        const float x0 = g.X(ax), y0 = g.Y(ay), x1 = g.X(bx), y1 = g.Y(by), hw = g.L(w) / 2;
        Shape([=](float px, float py) { return Sdf::Segment(px, py, x0, y0, x1, y1) - hw; }, Paint::Solid(colour), false);
    }
    // A wing as a short thick stroke from the shoulder outwards.
    void Wing(float ax, float ay, float bx, float by, Color colour) {
        const float x0 = g.X(ax), y0 = g.Y(ay), x1 = g.X(bx), y1 = g.Y(by), hw = g.L(5);
        Shape([=](float px, float py) { return Sdf::Segment(px, py, x0, y0, x1, y1) - hw; }, Paint::Solid(colour));
    }
};

enum class Pose { Normal, Happy, Sad, Scared, Sleep, Point };

// Any text that is not listed, an empty one included, gives the normal pose.
Pose PoseOf(std::string_view name) {
    if (name == "happy") return Pose::Happy;
    if (name == "sad") return Pose::Sad;
    if (name == "scared") return Pose::Scared;
    if (name == "sleep") return Pose::Sleep;
    if (name == "point") return Pose::Point;
    return Pose::Normal;
}

// The first point of each wing lies inside the body's circle and is covered when Draw paints the
// body next; only the outer end shows.
void Wings(Pen& p, Pose pose, Color feather) {
    switch (pose) {
    case Pose::Happy: // both up, cheering
        p.Wing(14, 38, 6, 24, feather);
        p.Wing(50, 38, 58, 24, feather);
        break;
    case Pose::Scared: // both raised beside the face
        p.Wing(14, 40, 8, 30, feather);
        p.Wing(50, 40, 56, 30, feather);
        break;
    case Pose::Point: // one down towards the cards
        p.Wing(14, 42, 8, 50, feather);
        p.Wing(50, 40, 60, 54, feather);
        break;
    default:
        p.Wing(14, 40, 9, 50, feather);
        p.Wing(50, 40, 55, 50, feather);
        break;
    }
}

void Eyes(Pen& p, Pose pose) {
    const Color ink = Of(PaletteRole::TextOnPanel), white = Of(PaletteRole::CardFace);
    for (float x : {24.0f, 40.0f}) {
        switch (pose) {
        case Pose::Happy: // closed in a smile
            p.Line(x - 4, 29, x, 25, 2.4f, ink);
            p.Line(x, 25, x + 4, 29, 2.4f, ink);
            break;
        case Pose::Sleep:
            p.Line(x - 4, 28, x + 4, 28, 2.4f, ink);
            break;
        case Pose::Sad:
            p.Disc(x, 28, 3, ink, false);
            // The test against 32, the face's middle, mirrors the brow: (19, 21) to (29, 23) on
            // the left and (35, 23) to (45, 21) on the right.
            p.Line(x - 5, x < 32 ? 21 : 23, x + 5, x < 32 ? 23 : 21, 2, ink);
            break;
        case Pose::Scared:
            p.Disc(x, 27, 6, white);
            p.Disc(x, 27, 2.2f, ink, false);
            break;
        default:
            p.Disc(x, 27, 4.5f, white, false);
            // The pupil goes over the white and the glint over the pupil, each a little further
            // right, so the order cannot be swapped.
            p.Disc(x + 0.8f, 27.5f, 3, ink, false);
            p.Disc(x + 1.8f, 26, 1, white, false);
            break;
        }
    }
}

void Beak(Pen& p, Pose pose) {
    const Color beak = Of(PaletteRole::Warning);
    const float cx = p.g.X(32), cy = p.g.Y(36);
    const float open = pose == Pose::Happy || pose == Pose::Scared ? 5.0f : 3.0f;
    // The half height is also the corner radius: open, 5 by 5 gives a full circle; closed, 5 by 3
    // gives a flat pill.
    const float hw = p.g.L(5), hh = p.g.L(open);
    p.Shape([=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, hw, hh, hh); }, Paint::Solid(beak));
    if (pose == Pose::Happy || pose == Pose::Scared)
        p.Line(28.5f, 36, 35.5f, 36, 1.6f, Of(PaletteRole::WarningOutline));
    // The tear sits about where the right cheek would be, which Draw leaves out for this pose.
    if (pose == Pose::Sad) p.Disc(46, 34, 2.2f, Of(PaletteRole::BlueGem), false);
}

} // namespace

void MascotPainter::Draw(PixelCanvas& c, std::string_view name) {
    const Pose pose = PoseOf(name);
    // Only the canvas and grid are given; `edge` keeps its default colour.
    Pen p{c, DesignGrid(c)};
    const Color feather = Of(PaletteRole::Coin), dark = Of(PaletteRole::CoinDark);
    // Feet first so the body sits on them.
    for (float x : {25.0f, 39.0f}) p.Line(x - 3, 60, x + 3, 60, 3, Of(PaletteRole::Warning));
    // Has to come before the body, which hides the inner ends of the wings.
    Wings(p, pose, dark);
    const float cx = p.g.X(32), cy = p.g.Y(37), r = p.g.L(24), top = p.g.Y(14), bottom = p.g.Y(60);
    p.Shape([=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
            Paint::Vertical(SpritePainter::Lighter(feather, 0.35f), feather, top, bottom));
    // A tuft on top and rosy cheeks keep the face friendly at small sizes.
    p.Line(30, 14, 28, 8, 2.5f, dark);
    // Both tuft strokes start at y = 14, just inside the body's top edge at 13, so no gap opens
    // between them and the head.
    p.Line(33, 14, 36, 9, 2.5f, dark);
    if (pose != Pose::Sad && pose != Pose::Scared)
        for (float x : {18.0f, 46.0f}) p.Disc(x, 35, 3.2f, SpritePainter::Lighter(Of(PaletteRole::PinkGem), 0.4f), false);
    Eyes(p, pose);
    Beak(p, pose);
    if (pose == Pose::Sleep) {
        const Color z = Of(PaletteRole::TextOnButton);
        // Three strokes make a letter Z above the head: top bar, diagonal, bottom bar.
        p.Line(50, 8, 57, 8, 2, z);
        p.Line(57, 8, 50, 15, 2, z);
        p.Line(50, 15, 57, 15, 2, z);
    }
}

void MascotPainter::Register(SpriteRegistry& reg) {
    reg.RegisterPrefix("mascot_", [](PixelCanvas& c, std::string_view name, float) {
        // Draw expects the bare pose, so the prefix is cut off: "mascot_happy" becomes "happy".
        Draw(c, name.substr(std::string_view("mascot_").size()));
    }, {128, 128});
}
