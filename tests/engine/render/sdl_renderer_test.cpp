/*
 * Builds small scenes of canvases, images, masks and text, draws them off screen and checks the
 * pixels that come back. The fixture owns a 360 x 640 renderer and one canvas; a test adds objects
 * with Solid, draws and reads with Frame, and samples by canvas point with At. Creation order
 * matters, because later siblings are expected on top. The tests of a kept bottom, of CPU quads
 * and of a growing atlas draw the same scene with a second renderer that goes without the
 * shortcut, and compare the two frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF), kGreen = Color::Hex(0x00FF00);

// Compares red, green and blue and leaves alpha out. The default tolerance lets an 8-bit channel
// be off by 12 steps, as 0.05 * 255 = 12.75.
bool Near(Color a, Color b, float tol = 0.05f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// A 360 x 640 off-screen target: half the reference canvas, so canvas point
// (x, y) is pixel (180 + x / 2, 320 - y / 2).
class Renderer : public qvtest::EngineFixture {
protected:
    std::unique_ptr<SdlRenderer> r;
    GameObject* canvas = nullptr;
    void SetUp() override {
        // Set before the renderer is made, so that SDL's video needs no display; the 1 overrides a
        // value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        // The layers are global, so an order left by another test would change what draws on top.
        SortingLayers::Reset();
        r = SdlRenderer::Offscreen(360, 640);
        ASSERT_TRUE(r);
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The renderer goes first, while what the base fixture set up still stands.
        r.reset();
        EngineFixture::TearDown();
    }
    // Position and size are in canvas points. The order of calls on one parent is the sibling
    // order, so a later image covers an earlier one; the returned image lets a test change it
    // further or use its object as a parent.
    Image* Solid(GameObject* parent, Vec2 pos, Vec2 size, Color c, const std::string& sprite = "white") {
        GameObject* go = GameObject::Create("img", parent);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite(sprite);
        img->SetColor(c);
        return img;
    }
    // The pixel at a canvas point of the last frame.
    Color At(const PixelCanvas& frame, Vec2 canvasPoint) const {
        // Canvas points count from the middle with y up, pixels from the top left with y down,
        // hence 640 - y. At scale 0.5 with no bars, (100, 200) becomes x = 460 * 0.5 = 230 and y =
        // 440 * 0.5 = 220. Fractions are cut off, not rounded.
        const Vec2 o = r->canvasOrigin();
        return frame.Get(static_cast<int>(o.x + (canvasPoint.x + 360) * r->scale()),
                         static_cast<int>(o.y + (640 - canvasPoint.y) * r->scale()));
    }
    // Draws before it reads, so the renderer's counters (drawCalls, keptBatches, blittedQuads)
    // describe the returned frame until the next Render.
    PixelCanvas Frame() {
        r->Render();
        return r->ReadPixels();
    }
};

TEST_F(Renderer, ImagesLandWhereTheCanvasPutsThem) {
    Solid(canvas, {100, 200}, {80, 80}, kRed);
    Solid(canvas, {-200, -300}, {80, 80}, kBlue, ""); // no sprite: a plain coloured rect
    const PixelCanvas f = Frame();
    EXPECT_TRUE(Near(At(f, {100, 200}), kRed));
    EXPECT_TRUE(Near(At(f, {-200, -300}), kBlue));
    EXPECT_TRUE(Near(At(f, {0, 0}), Color::Black()));
    // The red square covers y from 160 to 240, so 260 is 20 points, or 10 pixels, past its edge; a
    // square drawn too large or too high would show here.
    EXPECT_TRUE(Near(At(f, {100, 260}), Color::Black())); // just above the red one
}

TEST_F(Renderer, LaterLayersAndSiblingsDrawOnTop) {
    GameObject* top = GameObject::Create("top");
    // This canvas is created after the fixture's, but the red image below is created after its
    // green one, so creation order alone would put red over green.
    top->AddComponent<Canvas>()->SetSortingLayerName("UI");
    Solid(top, {0, 0}, {200, 200}, kGreen);
    Solid(canvas, {0, 0}, {200, 200}, kRed); // created later, on a lower layer
    Solid(top, {50, 0}, {100, 100}, kBlue);  // later sibling on the same canvas
    const PixelCanvas f = Frame();
    // Green covers x from -100 to 100 and blue 0 to 100: at -60 green lies over red alone, at 60
    // blue lies over both.
    EXPECT_TRUE(Near(At(f, {-60, 0}), kGreen));
    EXPECT_TRUE(Near(At(f, {60, 0}), kBlue));
}

TEST_F(Renderer, MasksClipAndInactiveOrClearObjectsDrawNothing) {
    GameObject* view = Solid(canvas, {0, 0}, {200, 200}, kBlue)->gameObject();
    view->AddComponent<Mask>();
    // Three times as wide as its mask, so x = 160 lies inside this image and outside the mask,
    // which ends at 100. The height of 100 covers the point sampled at y = 0.
    Solid(view, {0, 0}, {600, 100}, kRed);
    Image* off = Solid(canvas, {0, 400}, {100, 100}, kGreen);
    off->gameObject()->SetActive(false);
    // Active and sized like the others, but with alpha 0: the green in its colour must leave no
    // trace.
    Solid(canvas, {0, -400}, {100, 100}, Color{0, 1, 0, 0});
    const PixelCanvas f = Frame();
    EXPECT_TRUE(Near(At(f, {50, 0}), kRed));
    EXPECT_TRUE(Near(At(f, {160, 0}), Color::Black())); // outside the mask
    EXPECT_TRUE(Near(At(f, {0, 400}), Color::Black()));
    EXPECT_TRUE(Near(At(f, {0, -400}), Color::Black()));
}

TEST_F(Renderer, FillAmountRotationAndScaleShapeTheImage) {
    Image* h = Solid(canvas, {0, 400}, {200, 100}, kRed);
    h->SetFillMethod(Image::FillMethod::Horizontal);
    // The image covers x from -100 to 100; half of it, filled from the left, ends at 0, which puts
    // one sample on each side of the cut.
    h->SetFillAmount(0.5f);
    Image* radial = Solid(canvas, {0, 0}, {200, 200}, kBlue);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(Image::kRadialTop);
    radial->SetFillAmount(0.25f); // clockwise from the top: the top-right quarter
    Image* bar = Solid(canvas, {0, -400}, {20, 200}, kGreen);
    bar->transform().SetLocalRotation(90);
    // The scale acts along the bar's own axes, before the turn: 200 * 1.5 = 300 long, then laid
    // flat over x from -150 to 150. Without the scale it would end at 100 and miss the sample at
    // 140.
    bar->transform().SetLocalScale(Vec3{1, 1.5f, 1});
    const PixelCanvas f = Frame();
    EXPECT_TRUE(Near(At(f, {-50, 400}), kRed));
    EXPECT_TRUE(Near(At(f, {50, 400}), Color::Black()));
    EXPECT_TRUE(Near(At(f, {50, 50}), kBlue));
    EXPECT_TRUE(Near(At(f, {-50, 50}), Color::Black()));
    EXPECT_TRUE(Near(At(f, {50, -50}), Color::Black()));
    EXPECT_TRUE(Near(At(f, {140, -400}), kGreen)); // 200 tall * 1.5, turned to lie flat
    // An upright bar would cover this point, so black here shows that the turn took place.
    EXPECT_TRUE(Near(At(f, {0, -350}), Color::Black()));
}

TEST_F(Renderer, LetterboxesOtherAspects) {
    // Replaces the fixture's renderer; the canvas and its objects belong to the scene and are
    // drawn by the new one as they are.
    r = SdlRenderer::Offscreen(800, 800);
    ASSERT_TRUE(r);
    Solid(canvas, {0, 0}, {720, 1280}, kRed);
    const PixelCanvas f = Frame();
    // The tighter side decides: 800 / 1280 = 0.625 against 800 / 720 = 1.11. The canvas is then
    // 720 * 0.625 = 450 pixels wide, which leaves a bar of 175 on either side, and x = 20 and x =
    // 780 fall in the bars.
    EXPECT_FLOAT_EQ(r->scale(), 0.625f);
    EXPECT_TRUE(Near(f.Get(400, 400), kRed));
    EXPECT_TRUE(Near(f.Get(20, 400), Color::Black()));
    EXPECT_TRUE(Near(f.Get(780, 400), Color::Black()));
    // At this scale the image is 1250 pixels wide, more than the whole target, so without clipping
    // to the canvas it would reach x = 20.
    Solid(canvas, {0, 0}, {2000, 100}, kBlue); // wider than the canvas: still kept inside it
    const PixelCanvas g = Frame();
    EXPECT_TRUE(Near(g.Get(20, 400), Color::Black()));
}

TEST_F(Renderer, TextDrawsAndHeadlessCountsTheSameCalls) {
    if (!FontLibrary::Get().Available(FontFace::Latin)) GTEST_SKIP() << "NotoSans-Regular.ttf is not installed";
    GameObject* go = GameObject::Create("label", canvas);
    go->transform().SetSize({400, 80});
    Text* t = go->AddComponent<Text>();
    t->SetText("PLAY");
    t->SetFontSize(60);
    t->SetBold(true);
    t->SetColor(Color::White());
    t->SetOutline(Color::Black(), 2);
    Solid(canvas, {0, 300}, {100, 100}, kRed, "circle");
    const PixelCanvas f = Frame();
    int lit = 0;
    // The window lies inside the label's box, which is 200 x 40 pixels around (180, 320). The red
    // card sits higher, at rows 145 to 195, so a high red value here can come from the white
    // letters but not from the card.
    for (int x = 100; x < 260; ++x)
        for (int y = 300; y < 340; ++y) lit += f.Get(x, y).r > 0.8f;
    EXPECT_GT(lit, 100);
    // Walks the same scene without pixels; its count has to agree so that draw calls measured
    // headless hold for the real renderer.
    HeadlessRenderer headless;
    headless.Render();
    EXPECT_EQ(r->drawCalls(), 3); // outline, text, card
    EXPECT_EQ(headless.drawCalls(), r->drawCalls());

    const size_t cached = r->cachedTextures();
    t->SetAlpha(0.5f); // a fade does not set the text again
    Frame();
    EXPECT_EQ(r->cachedTextures(), cached);
    // An empty text must draw neither its fill nor its outline, which leaves the circle as the one
    // call.
    t->SetText("");
    Frame();
    EXPECT_EQ(r->drawCalls(), 1);
}

TEST_F(Renderer, ScreenshotIsAReadablePng) {
    Solid(canvas, {0, 0}, {720, 1280}, kGreen, "white");
    Solid(canvas, {0, 0}, {112, 158}, Color::White(), "rounded");
    r->Render();
    const qvtest::TempDir dir;
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(r->SaveScreenshot(path));
    const PixelCanvas back = ImageCodec::DecodeFile(path);
    // Sizes are asserted first because memcmp below reads the live frame's byte count from both
    // buffers.
    ASSERT_EQ(back.width(), 360);
    ASSERT_EQ(back.height(), 640);
    // Nothing is rendered since the screenshot, so this is still the saved frame, and a lossless
    // PNG must give back the same bytes.
    const PixelCanvas live = r->ReadPixels();
    EXPECT_EQ(std::memcmp(back.data(), live.data(), static_cast<size_t>(live.pitch()) * live.height()), 0);
}

// A frame drawn over the kept still bottom must be the frame a full redraw
// gives, as the bottom stays, changes, is repainted and the top moves over it.
TEST_F(Renderer, KeptStillBottomDrawsWhatAFullRedrawDraws) {
    // The reference: it draws the same scene, but is invalidated before each frame so that it
    // starts afresh.
    std::unique_ptr<SdlRenderer> full = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(full);
    Image* back = Solid(canvas, {0, 0}, {720, 1280}, kGreen, "rounded");
    Solid(canvas, {-150, 300}, {200, 120}, Color{1, 1, 1, 0.6f}, "circle");
    // Covers the whole canvas between the still bottom (the backdrop and the circle) and the
    // panel. Its alpha and the panel's scale are what move while the bottom stays.
    Image* mask = Solid(canvas, {0, 0}, {720, 1280}, Color{0, 0, 0, 0});
    Image* panel = Solid(canvas, {0, 0}, {500, 600}, Color{0.9f, 0.5f, 0.2f, 0.9f}, "rounded");
    struct Step {
        // Also selects what the step does: the loop below compares these words, so a renamed step
        // still compiles but loses its action.
        const char* what;
        bool keeps; // whether the frame is drawn over a kept bottom
    };
    const Step steps[] = {{"first frame", false}, {"mask fades", true}, {"mask done, panel grows", true},
                          {"bottom changes", false}, {"bottom still again", true}, {"bottom repainted", false},
                          {"mask fades on", true}};
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Alpha follows the step number, 0.1 at step 1 and 0.6 at step 6. The skipped step 2
        // leaves it at 0.1, so there the panel alone changes.
        if (std::string(step.what) != "mask done, panel grows") mask->SetColor(Color{0, 0, 0, 0.1f * static_cast<float>(i)});
        // Grows from 0.5 at step 0 to 0.92 at step 6, so no two frames in a row are alike.
        panel->transform().SetLocalScale(Vec3{0.5f + 0.07f * static_cast<float>(i), 0.5f + 0.07f * static_cast<float>(i), 1});
        if (std::string(step.what) == "bottom changes") back->SetColor(kBlue);
        // Changes the sprite's picture while no object in the scene changes: the backdrop uses
        // this name, so a bottom kept from before would show the old picture.
        if (std::string(step.what) == "bottom repainted")
            SpriteRegistry::Get().Register(
                "rounded", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color{1, 0, 0, 0.5f}); }, {100, 100});
        const PixelCanvas kept = Frame();
        EXPECT_EQ(r->keptBatches() > 0, step.keeps);
        // Without this the reference could reuse its own bottom, and the comparison would set one
        // shortcut against another; the check of keptBatches below guards the same point.
        full->Invalidate();
        full->Render();
        const PixelCanvas drawn = full->ReadPixels();
        EXPECT_EQ(full->keptBatches(), 0);
        ASSERT_EQ(kept.pitch(), drawn.pitch());
        EXPECT_EQ(std::memcmp(kept.data(), drawn.data(), static_cast<size_t>(kept.pitch()) * kept.height()), 0);
        ++i;
    }
}

} // namespace

namespace {

// A tile with a red 20 x 20 square in its lower-left corner, sliced 20 in
// from every edge.
void RegisterCornerTile() {
    SpriteRegistry& reg = SpriteRegistry::Get();
    reg.Register(
        "test_corner_tile",
        [](PixelCanvas& c, std::string_view, float ppu) {
            c.Clear(Color::White());
            // Scales with the resolution asked for, so the square stays 20 canvas points wide: at
            // 0.5 pixels per point it is painted 10 pixels wide.
            const int side = static_cast<int>(20 * ppu);
            // Row 0 is the top of a PixelCanvas, so the lower corner is the last `side` rows.
            for (int y = c.height() - side; y < c.height(); ++y)
                for (int x = 0; x < side; ++x) c.Blend(x, y, kRed, 1);
        },
        {100, 100});
    // The border equals the red square's size, so the square fills one corner slice exactly and no
    // stretched slice holds any red.
    reg.SetBorder("test_corner_tile", {20, 20, 20, 20});
}

} // namespace

TEST_F(Renderer, SlicedImagesResizeWithoutRepaintingAndKeepTheirCorners) {
    RegisterCornerTile();
    // A simple image keeps its corner crisp by painting again at each size;
    // a sliced one by stretching only between its borders.
    struct Case {
        Image::Type type;
        bool repaints;
    };
    const Case cases[] = {{Image::Type::Simple, true}, {Image::Type::Sliced, false}};
    for (const Case& c : cases) {
        Image* img = Solid(canvas, {0, 0}, {100, 100}, Color::White(), "test_corner_tile");
        img->SetType(c.type);
        // Paints the sprite at its first size, so that this paint is not counted below.
        Frame();
        const uint64_t painted = SpriteRegistry::paints();
        for (int i = 1; i <= 20; ++i) {
            // Both sides grow at different rates, from 110 x 105 up to 300 x 200, so a picture
            // merely stretched would distort the corner.
            img->transform().SetSize({100.0f + 10.0f * i, 100.0f + 5.0f * i});
            Frame();
        }
        EXPECT_EQ(SpriteRegistry::paints() > painted, c.repaints) << static_cast<int>(c.type);
        const PixelCanvas f = Frame();
        // The red corner stays 20 x 20 at the lower-left corner (-150, -100) of the 300 x 200 rect.
        EXPECT_TRUE(Near(At(f, {-150 + 14, -100 + 14}), kRed)) << static_cast<int>(c.type);
        // This sample lies 6 points past the square's right edge and the next one 6 above its top;
        // together with the red one at 14 they pin the corner to 20 points.
        EXPECT_TRUE(Near(At(f, {-150 + 26, -100 + 6}), Color::White())) << static_cast<int>(c.type);
        EXPECT_TRUE(Near(At(f, {-150 + 6, -100 + 26}), Color::White())) << static_cast<int>(c.type);
        EXPECT_TRUE(Near(At(f, {0, 0}), Color::White())) << static_cast<int>(c.type);
        // Removed before the next case, whose image takes the same place and must be the one
        // sampled.
        GameObject::DestroyImmediate(img->gameObject());
    }
    // The registry outlives the test, so the tile must not stay behind for others.
    SpriteRegistry::Get().Unregister("test_corner_tile");
}

TEST_F(Renderer, TurnedMasksCutTheirContentToTheTurnedRect) {
    GameObject* mask = Solid(canvas, {0, 0}, {200, 200}, kBlue)->gameObject();
    // Turned by 45 degrees the square becomes a diamond reaching 100 * 1.414 = 141 points along
    // each axis: a point is inside when |x| + |y| stays below 141.
    mask->transform().SetLocalRotation(45);
    // The mask still cuts but draws no blue of its own, so whatever shows comes from its children.
    mask->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Solid(mask, {0, 0}, {600, 600}, kRed);
    Image* pie = Solid(mask, {0, 0}, {600, 600}, kGreen);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillAmount(0.75f); // not convex: cut piece by piece
    pie->SetFillOrigin(Image::kRadialTop);
    // Undoes the turn inherited from the mask, so the pie's quarters line up with the canvas axes.
    pie->transform().SetLocalRotation(-45); // three quarters of the canvas from the top, clockwise: all but the upper-left
    const PixelCanvas f = Frame();
    EXPECT_TRUE(Near(At(f, {0, 120}), kGreen)) << "the diamond's top";
    EXPECT_TRUE(Near(At(f, {-60, 30}), kRed)) << "the pie's missing quarter shows the red below";
    EXPECT_TRUE(Near(At(f, {120, 0}), kGreen)) << "the diamond's right tip";
    // |x| + |y| is 200 here, outside the diamond, though each coordinate is under 141: clipping to
    // the bounding rect would let colour through.
    EXPECT_TRUE(Near(At(f, {-100, -100}), Color::Black())) << "inside the bounding rect, outside the diamond";
    EXPECT_TRUE(Near(At(f, {100, 100}), Color::Black()));
    EXPECT_TRUE(Near(At(f, {0, 160}), Color::Black()));
}

// Two small sprites share one atlas page, two cells wide and one tall: each
// is drawn from its own cell, its halves the right way up.
TEST_F(Renderer, SpritesOnAPageWiderThanTallDrawFromTheirOwnCells) {
    const Color bottoms[] = {kRed, kBlue};
    const std::string names[] = {"test_halves_red", "test_halves_blue"};
    SpriteRegistry& reg = SpriteRegistry::Get();
    for (int i = 0; i < 2; ++i) {
        reg.Register(names[i],
                     [bottom = bottoms[i]](PixelCanvas& c, std::string_view, float) {
                         // White above, the sprite's own colour below: a wrong cell shows the
                         // other colour, a flipped one swaps the halves.
                         c.Clear(Color::White());
                         for (int y = c.height() / 2; y < c.height(); ++y)
                             for (int x = 0; x < c.width(); ++x) c.Blend(x, y, bottom, 1);
                     },
                     {40, 40});
        Solid(canvas, {-100.0f + 200 * i, 0}, {40, 40}, Color::White(), names[i]);
    }
    const PixelCanvas f = Frame();
    for (int i = 0; i < 2; ++i) {
        const float x = -100.0f + 200 * i;
        // The sprites reach from -20 to 20 in height, so 12 and -12 fall well inside the upper and
        // the lower half.
        EXPECT_TRUE(Near(At(f, {x, 12}), Color::White())) << names[i];
        EXPECT_TRUE(Near(At(f, {x, -12}), bottoms[i])) << names[i];
    }
    for (const std::string& name : names) reg.Unregister(name);
}

namespace {

// The largest difference of any channel between two frames of one size.
int LargestDifference(const PixelCanvas& a, const PixelCanvas& b) {
    // Expects `b` to be at least as large as `a`, whose size drives the loops. Rows are found by
    // each canvas's own pitch, and the bytes become int before the subtraction, so 10 - 250 gives
    // -240 and counts as 240 instead of wrapping.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint8_t* p = a.data() + static_cast<size_t>(y) * a.pitch();
        const uint8_t* q = b.data() + static_cast<size_t>(y) * b.pitch();
        for (int x = 0; x < a.width() * 4; ++x) most = std::max(most, std::abs(p[x] - q[x]));
    }
    return most;
}

} // namespace

// Our blitter draws textured rectangles as SDL's software renderer does, up
// to rounding: each scene drawn both ways, over a backdrop they blend into.
TEST_F(Renderer, BlittedRectanglesMatchWhatSdlDraws) {
    std::unique_ptr<SdlRenderer> sdl = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(sdl);
    // Leaves the textured rectangles to SDL, which makes this renderer the reference; blittedQuads
    // must stay 0 for it.
    sdl->SetCpuQuads(false);
    const bool fonts = FontLibrary::Get().Available(FontFace::Latin);
    RegisterCornerTile();
    struct Case {
        const char* what;
        // Adds the case's objects under the given scene object, so that destroying that object
        // clears them all.
        std::function<void(GameObject*)> build;
        bool needsFonts = false;
    };
    // The object's scale changes the drawn size apart from the size set on it: 260 x 220 at 1.25
    // covers 325 x 275 points.
    auto image = [&](GameObject* parent, Vec2 pos, Vec2 size, Color c, const char* sprite, float scale = 1) {
        Image* img = Solid(parent, pos, size, c, sprite);
        img->transform().SetLocalScale(Vec3{scale, scale, 1});
        return img;
    };
    const Case cases[] = {
        {"as painted",
         [&](GameObject* p) {
             image(p, {-60, 100}, {180, 140}, Color::White(), "circle");
         }},
        {"scaled up",
         [&](GameObject* p) {
             image(p, {20, 0}, {300, 200}, Color::White(), "rounded", 0.8f);
         }},
        {"scaled down",
         [&](GameObject* p) {
             image(p, {-20, 50}, {260, 220}, Color::White(), "circle", 1.25f);
         }},
        {"mirrored",
         [&](GameObject* p) {
             // The tile has one red corner, so a mirroring that is lost or done on the wrong axis
             // moves the red and shows up as a large difference.
             image(p, {-40, 20}, {220, 160}, Color::White(), "test_corner_tile")
                 ->transform()
                 .SetLocalScale(Vec3{-1, 1, 1});
             image(p, {60, -220}, {200, 200}, Color::White(), "test_corner_tile", 0.8f)
                 ->transform()
                 .SetLocalScale(Vec3{0.8f, -0.8f, 1});
         }},
        {"tinted",
         [&](GameObject* p) {
             image(p, {0, 0}, {200, 200}, Color{0.9f, 0.4f, 0.2f, 1}, "circle");
         }},
        {"half alpha",
         [&](GameObject* p) {
             image(p, {30, -60}, {240, 160}, Color{1, 1, 1, 0.5f}, "rounded", 0.9f);
         }},
        {"cut by a mask",
         [&](GameObject* p) {
             // The mask covers x from -100 to 100 and y from -80 to 80. The circle, over x from
             // -50 to 190, is cut at the right and top; the scaled panel, over x from -132 to 12,
             // at the left and bottom.
             GameObject* view = Solid(p, {0, 0}, {200, 160}, kBlue)->gameObject();
             view->AddComponent<Mask>()->SetShowMaskGraphic(false);
             image(view, {70, 40}, {240, 240}, Color{1, 1, 1, 0.8f}, "circle");
             image(view, {-60, -30}, {180, 180}, Color::White(), "rounded", 0.8f);
         }},
        {"nine slices",
         [&](GameObject* p) {
             // With borders of 20 the middle slice stretches to 380 x 260, while the corners keep
             // their size.
             Image* tile = image(p, {0, 0}, {420, 300}, Color{1, 1, 1, 0.9f}, "test_corner_tile");
             tile->SetType(Image::Type::Sliced);
         }},
        {"text",
         [&](GameObject* p) {
             GameObject* go = GameObject::Create("label", p);
             go->transform().SetSize({400, 80});
             Text* t = go->AddComponent<Text>();
             t->SetText("Blended 123");
             t->SetFontSize(48);
             t->SetColor(Color{1, 0.9f, 0.3f, 0.8f});
             t->SetOutline(Color::Black(), 2);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Passes over the text case alone; a skip of the whole test would drop the other cases
        // too.
        if (c.needsFonts && !fonts) continue;
        GameObject* scene = GameObject::Create("scene", canvas);
        // An opaque, coloured backdrop, so that wrong blending of soft edges and half alpha
        // changes the result.
        Solid(scene, {0, 0}, {720, 1280}, Color{0.2f, 0.5f, 0.3f, 1}, "rounded");
        c.build(scene);
        const PixelCanvas ours = Frame();
        // Shows that our own path was taken; if it fell back to SDL, the two frames would agree
        // and prove nothing.
        EXPECT_GT(r->blittedQuads(), 0);
        sdl->Render();
        EXPECT_EQ(sdl->blittedQuads(), 0);
        // Up to 3 steps of 255 per channel are allowed for rounding.
        EXPECT_LE(LargestDifference(ours, sdl->ReadPixels()), 3);
        GameObject::DestroyImmediate(scene);
    }
    SpriteRegistry::Get().Unregister("test_corner_tile");
}

// A frame whose new sprites grow the atlas page keeps what the page held:
// the sprites drawn before it are still right after the page is copied.
TEST_F(Renderer, BlittedSpritesSurviveTheirPageGrowing) {
    std::unique_ptr<SdlRenderer> sdl = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(sdl);
    sdl->SetCpuQuads(false);
    Solid(canvas, {-200, 400}, {60, 60}, Color::White(), "circle");
    // Both renderers draw the single sprite first, so the page exists, with its size noted below,
    // before the many sprites arrive.
    Frame();
    sdl->Render();
    int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
    ASSERT_TRUE(r->cache().AtlasPage(1, w0, h0));
    // Eight columns and five rows, x from -300 to 260 and y from 200 to -160, in sizes from 30 x
    // 40 to 69 x 79.
    for (int i = 0; i < 40; ++i) // new sizes, each a new sprite: the page must grow to hold them
        Solid(canvas, {-300.0f + (i % 8) * 80, 200.0f - (i / 8) * 90}, {30.0f + i, 40.0f + i}, Color::White(),
              i % 2 ? "circle" : "rounded");
    const PixelCanvas ours = Frame();
    sdl->Render();
    ASSERT_TRUE(r->cache().AtlasPage(1, w1, h1));
    EXPECT_GT(w1 * h1, w0 * h0);
    // There are 41 images in the scene, so more than 40 means that the first one and all the new
    // ones were blitted.
    EXPECT_GT(r->blittedQuads(), 40);
    EXPECT_LE(LargestDifference(ours, sdl->ReadPixels()), 3);
    // The first sprite was painted before the page grew; its middle must still be white
    // afterwards.
    EXPECT_TRUE(Near(At(ours, {-200, 400}), Color::White()));
}
