/*
 * Tests how a scene of canvas images and labels turns into draw calls, and how the atlas cells
 * behind those calls are handed out. Most tests build objects under the canvas made in SetUp,
 * render, then read back counters, vertices, batches or pixels. The headless renderer gives counts
 * at one pixel per unit, while the offscreen SDL renderer also gives textures and pixels. Tables
 * that need a clean scene for each row go through Rendered, which replaces the canvas, so their
 * build functions must read it when they run. Canvas positions count from the centre with y up;
 * pixels count from the top left with y down.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AtlasAllocator.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The headless renderer works at the reference size: one pixel per canvas unit.
class Batching : public qvtest::EngineFixture {
protected:
    // Rendered runs SetUp again and so replaces this pointer; a copy taken before that call must
    // not be used after it.
    GameObject* canvas = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        SortingLayers::Reset();
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Rendered leaves the registry alone, so sprites registered ahead of a table of cases stay
        // usable in each row. Clearing it here keeps one test's painters, borders and details out
        // of the next.
        SpriteRegistry::Get().Reset();
    }
    // The position is the centre of the rect in the parent's units: at x -390 a sprite 100 wide
    // spans -440 to -340.
    static Image* Sprite(GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size) {
        GameObject* go = GameObject::Create("img", parent);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite(sprite);
        return img;
    }
    // The rect is fixed at 200 by 60, and the culling cases count on it: at x -420 it spans -520
    // to -320 and so crosses the canvas edge at -360.
    static Text* Label(GameObject* parent, Vec2 pos, bool outline) {
        GameObject* go = GameObject::Create("label", parent);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize({200, 60});
        Text* t = go->AddComponent<Text>();
        t->SetText("Hi");
        if (outline) t->SetOutline(Color::Black(), 2);
        return t;
    }
    // A fresh scene built by `build`, drawn once headless.
    std::unique_ptr<HeadlessRenderer> Rendered(const std::function<void()>& build) {
        // The test's own SetUp has already run by now, so after the reset it is called again by
        // hand. It must come before build, whose lambdas capture the fixture and look up canvas
        // only when called.
        Engine::Reset();
        SetUp();
        build();
        auto r = std::make_unique<HeadlessRenderer>();
        r->Render();
        return r;
    }
    // The image with no sprite name only gives the mask its rect. With the mask graphic hidden it
    // adds to neither the drawn nor the culled count, so the cases count just its children.
    GameObject* Masked(Vec2 pos, Vec2 size) {
        GameObject* view = Sprite(canvas, "", pos, size)->gameObject();
        view->AddComponent<Mask>()->SetShowMaskGraphic(false);
        return view;
    }
};

TEST_F(Batching, WhatLiesOutsideTheCanvasOrItsClipIsLeftOut) {
    struct Case {
        const char* name;
        std::function<void()> build;
        // drawn is compared with draw calls, which equals the number of visible items only because
        // no case here leaves more than one in view. culled counts items, not calls.
        int drawn, culled;
    };
    // The canvas is 720 by 1280, so its edges lie at x ±360 and y ±640. A sprite 100 wide at x
    // -500 ends at -450 and is left out, while one at -390 ends at -340 and is drawn.
    const std::vector<Case> cases = {
        {"inside", [&] { Sprite(canvas, "circle", {0, 0}, {100, 100}); }, 1, 0},
        {"left of the canvas", [&] { Sprite(canvas, "circle", {-500, 0}, {100, 100}); }, 0, 1},
        {"above the canvas", [&] { Sprite(canvas, "circle", {0, 700}, {100, 100}); }, 0, 1},
        {"across the edge", [&] { Sprite(canvas, "circle", {-390, 0}, {100, 100}); }, 1, 0},
        {"turned into a corner",
         [&] {
             // Culling goes by the bounding box. Turned by 45 degrees the sprite reaches 70.7 from
             // its centre, so its box runs to x -329.3 and down to y 609.3, past the canvas corner
             // at (-360, 640). The diamond itself misses that corner (40 + 40 is more than 70.7),
             // yet the item counts as drawn.
             Sprite(canvas, "circle", {-400, 680}, {100, 100})->transform().SetLocalRotation(45);
         },
         1, 0},
        {"moved in by a scaled parent",
         [&] {
             // Bounds must be taken in world space. Halved by the parent, the sprite sits at x 300
             // and spans 275 to 325, inside the edge; its local numbers alone, 550 to 650, would
             // put it outside.
             GameObject* group = GameObject::Create("group", canvas);
             group->transform().SetLocalScale(0.5f);
             Sprite(group, "circle", {600, 0}, {100, 100});
         },
         1, 0},
        {"scrolled out of its mask",
         [&] {
             // The view covers y -150 to 150. The outer two sprites span 350 to 450 on either
             // side, well within the canvas, so only the mask's clip can cull them.
             GameObject* view = Masked({0, 0}, {300, 300});
             Sprite(view, "circle", {0, 0}, {100, 100});
             Sprite(view, "circle", {0, -400}, {100, 100});
             Sprite(view, "circle", {0, 400}, {100, 100});
         },
         1, 2},
        {"text far off the canvas", [&] { Label(canvas, {0, -2000}, false); }, 0, 1},
        {"text spilling in over the edge", [&] { Label(canvas, {-420, 0}, false); }, 1, 0},
    };
    for (const Case& c : cases) {
        const auto r = Rendered(c.build);
        EXPECT_EQ(r->drawCalls(), c.drawn) << c.name;
        EXPECT_EQ(r->batcher().culled(), c.culled) << c.name;
    }
}

// A call can take in the next item in draw order only if that item has the same texture and the
// same clip. Sprites of one atlas bucket share a page and so a texture, which lets different
// sprites join in one call.
TEST_F(Batching, ConsecutiveItemsOfOneTextureAndClipShareACall) {
    SpriteRegistry::Get().Register("big", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::White()); },
                                   {400, 400});
    SpriteRegistry::Get().Register("big2", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::White()); },
                                   {400, 400});
    struct Case {
        const char* name;
        std::function<void()> build;
        int calls;
    };
    auto row = [](GameObject* parent, const char* sprite, int n, float y, float size) {
        for (int i = 0; i < n; ++i) Sprite(parent, sprite, {-300.0f + 60.0f * i, y}, {size, size});
    };
    const std::vector<Case> cases = {
        {"one sprite many times", [&] { row(canvas, "circle", 10, 0, 50); }, 1},
        {"several sprites of one size bucket",
         [&] {
             row(canvas, "circle", 5, 0, 50);
             row(canvas, "rounded", 5, 100, 50);
         },
         1},
        {"two buckets taking turns",
         [&] {
             // Sizes 50 and 200 fall into cells of 64 and 256 and so onto different pages. Draw
             // order is kept and equal textures are not gathered together, so each of the eight
             // items breaks the run before it.
             for (int i = 0; i < 4; ++i) {
                 Sprite(canvas, "circle", {-300.0f + 120.0f * i, 0}, {50, 50});
                 Sprite(canvas, "circle", {-300.0f + 120.0f * i, 200}, {200, 200});
             }
         },
         8},
        {"plain rectangles", [&] { row(canvas, "", 6, 0, 40); }, 1},
        {"a clip between two runs",
         [&] {
             // The first and last rows share both texture and clip, but the masked row lies
             // between them in draw order, so they cannot be joined: three runs, three calls.
             row(canvas, "circle", 3, 300, 50);
             row(Masked({0, 0}, {700, 100}), "circle", 3, 0, 50);
             row(canvas, "circle", 3, -300, 50);
         },
         3},
        {"a large sprite has its own texture",
         [&] {
             // At 400 pixels these are beyond the largest atlas cell, so each sprite gets a
             // texture of its own. The two uses of "big" still share a call, and "big2" needs a
             // second.
             Sprite(canvas, "big", {0, 0}, {400, 400});
             Sprite(canvas, "big", {0, 100}, {400, 400});
             Sprite(canvas, "big2", {0, 200}, {400, 400});
         },
         2},
        {"text and its outline", [&] { Label(canvas, {0, 0}, true); }, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Rendered(c.build)->drawCalls(), c.calls) << c.name;
}

TEST_F(Batching, AWindowMakesTheCallsTheHeadlessRendererCounts) {
    // SDL reads this when its video system starts, so it has to be set before the offscreen
    // renderer is made. The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // "circle" and "rounded" at 60 pixels both fit a 64 cell, so all forty make one call however
    // they are mixed.
    for (int i = 0; i < 40; ++i) Sprite(canvas, i % 3 ? "circle" : "rounded", {-300.0f + 15.0f * i, 0}, {60, 60});
    Sprite(Masked({0, 300}, {200, 100}), "circle", {0, 0}, {60, 60});
    Sprite(canvas, "white", {0, 0}, {720, 1280});
    // The label is added only where the Latin font can be found, so the total is checked as an
    // upper limit below.
    if (FontLibrary::Get().Available(FontFace::Latin)) Label(canvas, {0, -300}, true);
    auto window = SdlRenderer::Offscreen(720, 1280);
    ASSERT_TRUE(window);
    HeadlessRenderer headless;
    window->Render();
    headless.Render();
    EXPECT_EQ(window->drawCalls(), headless.drawCalls());
    // One call for the mixed row, one for the masked sprite, one for the full-canvas rectangle,
    // and two for the label with its outline.
    EXPECT_LE(window->drawCalls(), 5);
    EXPECT_EQ(window->cache().atlasPages(), 1);
}

// The software renderer copies a quad as one rectangle only when its two
// triangles meet on the top-left to bottom-right diagonal; any other split is
// filled pixel by pixel, many times slower.
TEST_F(Batching, AxisAlignedQuadsAreSplitOnTheirTopLeftDiagonal) {
    SpriteRegistry::Get().Register("tile", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::White()); },
                                   {60, 60});
    // The border makes the sliced case come out as several quads; 20 from each side of a 60 by 60
    // tile leaves a 20 by 20 middle to stretch.
    SpriteRegistry::Get().SetBorder("tile", {20, 20, 20, 20});
    struct Case {
        const char* name;
        std::function<void(Image*)> shape;
    };
    const std::vector<Case> cases = {
        {"plain", [](Image*) {}},
        {"mirrored left to right", [](Image* img) { img->transform().SetLocalScale(Vec3{-1, 1, 1}); }},
        {"mirrored top to bottom", [](Image* img) { img->transform().SetLocalScale(Vec3{1, -1, 1}); }},
        {"half turned", [](Image* img) { img->transform().SetLocalRotation(180); }},
        {"nine-sliced", [](Image* img) { img->SetType(Image::Type::Sliced); }},
    };
    for (const Case& c : cases) {
        const auto r = Rendered([&] { c.shape(Sprite(canvas, "tile", {10, 20}, {200, 120})); });
        const std::vector<DrawVertex>& v = r->batcher().vertices();
        const std::vector<int>& ix = r->batcher().indices();
        ASSERT_FALSE(ix.empty()) << c.name;
        // Each quad is six indices over four vertices in a row, and its first index names the
        // first of those four. The loops below rely on that layout to find the other corners.
        for (size_t q = 0; q + 6 <= ix.size(); q += 6) {
            const DrawVertex& first = v[static_cast<size_t>(ix[q])];
            for (int k = 0; k < 4; ++k) {
                const DrawVertex& other = v[static_cast<size_t>(ix[q]) + k];
                // Vertices are in pixels with y down, so the top-left corner is the one with the
                // smallest x and y. Mirroring or a half turn moves a different corner of the
                // sprite there, and the quad must then start from that one.
                EXPECT_LE(first.x, other.x) << c.name << " quad " << q / 6;
                EXPECT_LE(first.y, other.y) << c.name << " quad " << q / 6;
            }
            EXPECT_EQ(ix[q + 3], ix[q]) << c.name; // both triangles fan out of that corner
        }
    }
}

// A flat-colour sprite is a plain fill: no texture, the same pixels.
TEST_F(Batching, SolidSpritesDrawAsUntexturedFills) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Sprite(canvas, "white", {0, 0}, {720, 1280})->SetColor(Color::Hex(0x3366CC));
    // "mask" is black, so at half alpha over the blue it leaves half of each channel: red 0.2
    // becomes 0.1, green 0.4 becomes 0.2 and blue 0.8 becomes 0.4.
    Sprite(canvas, "mask", {0, 0}, {720, 1280})->SetColor(Color{1, 1, 1, 0.5f});
    auto r = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(r);
    r->Render();
    for (const DrawBatch& b : r->batcher().batches()) EXPECT_EQ(b.textureId, 0u);
    EXPECT_EQ(r->cachedTextures(), 0u);
    const Color got = r->ReadPixels().Get(180, 320);
    const Color want = Color::Hex(0x3366CC);
    EXPECT_NEAR(got.r, want.r / 2, 0.02f);
    EXPECT_NEAR(got.g, want.g / 2, 0.02f);
    EXPECT_NEAR(got.b, want.b / 2, 0.02f);
    // Painted again by a painter of its own, it is a textured sprite once more.
    SpriteRegistry::Get().Register("mask", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::Black()); },
                                   {4, 4});
    r->Render();
    EXPECT_NE(r->batcher().batches().back().textureId, 0u);
}

// A smooth sprite painted at a fraction of its shown size still covers its
// whole rect, stretched; sliced sprites and bad fractions keep the full size.
TEST_F(Batching, SpritesOfLowerDetailArePaintedSmallerAndStretched) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SpriteRegistry& reg = SpriteRegistry::Get();
    // The top half is red and the bottom half blue, so a picture that is misplaced or not
    // stretched shows up as a wrong colour near the corners.
    reg.Register("halves",
                 [](PixelCanvas& c, std::string_view, float) {
                     c.Clear(Color::Hex(0x0000FF));
                     for (int y = 0; y < c.height() / 2; ++y)
                         for (int x = 0; x < c.width(); ++x) c.Blend(x, y, Color::Hex(0xFF0000), 1);
                 },
                 {720, 1280});
    reg.SetDetail("halves", 0.5f);
    Image* img = Sprite(canvas, "halves", {0, 0}, {720, 1280});
    auto r = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(r);
    SpriteJob job;
    ASSERT_TRUE(job.Describe(*img, img->transform().WorldMatrix(), 0.5f));
    // The 720 units become 360 pixels at scale 0.5, and a detail of 0.5 halves that to 180; the
    // height goes from 1280 to 640 to 320.
    EXPECT_EQ(job.width, 180);
    EXPECT_EQ(job.height, 320);
    r->Render();
    const PixelCanvas shown = r->ReadPixels();
    // The seam falls at pixel row 320. The samples stay 20 rows away from it, since stretching a
    // half-size picture may blur the colours there.
    for (const auto& [x, y, rgb] :
         {std::tuple{2, 2, 0xFF0000}, {357, 300, 0xFF0000}, {2, 637, 0x0000FF}, {357, 340, 0x0000FF}}) {
        const Color got = shown.Get(x, y), want = Color::Hex(static_cast<uint32_t>(rgb));
        EXPECT_NEAR(got.r, want.r, 0.02f) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.02f) << x << "," << y;
    }

    img->SetType(Image::Type::Sliced);
    reg.SetBorder("halves", {20, 20, 20, 20});
    ASSERT_TRUE(job.Describe(*img, img->transform().WorldMatrix(), 0.5f));
    EXPECT_EQ(job.width, 360) << "a sliced sprite is painted at its native size";

    qvtest::LogCapture log(LogLevel::Warning);
    // The detail is 0.5 when the loop starts, so the first pass shows that a bad value puts it
    // back to 1 and does not keep the earlier setting.
    for (float bad : {0.0f, -1.0f, 2.0f}) {
        reg.SetDetail("halves", bad);
        EXPECT_EQ(reg.DetailOf("halves"), 1.0f) << bad;
    }
    reg.SetDetail("no_such_sprite", 0.5f);
    // One warning for each of the three bad fractions and one for the unknown sprite name.
    EXPECT_EQ(log.Count(), 4u) << log.All();
}

// Each step changes the scene (or not) and says whether the next frame's
// picture differs from the one before it.
TEST_F(Batching, OnlyAChangedPictureIsDrawnAgain) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Image* img = Sprite(canvas, "circle", {0, 0}, {100, 100});
    Image* off = Sprite(canvas, "circle", {0, 900}, {100, 100});
    SpriteRegistry::Get().Register("swatch", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::White()); },
                                   {8, 8});
    Image* swatch = Sprite(canvas, "swatch", {200, 0}, {50, 50});
    struct Step {
        const char* name;
        std::function<void()> change;
        // The two renderers have their own expectations because they disagree on one step, the
        // repaint.
        bool sdlChanged, headlessChanged;
    };
    // The steps run in order on one scene, each judged against the frame before it, so moving or
    // removing one changes what the later ones mean. Setting a value it already has, or moving
    // something that stays out of view, must not count as a change.
    const std::vector<Step> steps = {
        {"first frame", [] {}, true, true},
        {"nothing", [] {}, false, false},
        {"moved", [&] { img->transform().SetLocalPosition({10, 0, 0}); }, true, true},
        {"moved to the same place", [&] { img->transform().SetLocalPosition({10, 0, 0}); }, false, false},
        {"recoloured", [&] { img->SetColor(Color::Hex(0xFF0000)); }, true, true},
        {"filled halfway", [&] {
             img->SetType(Image::Type::Filled);
             img->SetFillAmount(0.5f);
         }, true, true},
        {"an off-canvas image moves", [&] { off->transform().SetLocalPosition({50, 900, 0}); }, false, false},
        {"an off-canvas image comes in", [&] { off->transform().SetLocalPosition({0, 300, 0}); }, true, true},
        {"another sprite", [&] { img->SetSprite("rounded"); }, true, true},
        {"hidden", [&] { swatch->gameObject()->SetActive(false); }, true, true},
        {"shown again", [&] { swatch->gameObject()->SetActive(true); }, true, true},
        // Only a renderer with pixels sees a painter change (its texture is painted again).
        {"repainted", [] {
             SpriteRegistry::Get().Register(
                 "swatch", [](PixelCanvas& c, std::string_view, float) { c.Clear(Color::Hex(0x00FF00)); }, {8, 8});
         }, true, false},
        {"told to draw", [] {}, true, true},
    };
    auto window = SdlRenderer::Offscreen(360, 640);
    ASSERT_TRUE(window);
    HeadlessRenderer headless;
    for (const Step& s : steps) {
        s.change();
        if (std::string(s.name) == "told to draw") {
            // Nothing in the scene differs in this step; Invalidate alone must make the next frame
            // count as changed.
            window->Invalidate();
            headless.Invalidate();
        }
        Frames(1);
        // Both renderers draw on every step, even where no change is expected, because each
        // compares against its own last frame.
        window->Render();
        headless.Render();
        EXPECT_EQ(window->changed(), s.sdlChanged) << s.name;
        EXPECT_EQ(headless.changed(), s.headlessChanged) << s.name;
    }
    const PixelCanvas f = window->ReadPixels();
    // The swatch is centred 200 units right of the middle, which is 100 pixels at this half-size
    // window.
    EXPECT_GT(f.Get(180 + 100, 320).g, 0.9f); // the repainted swatch shows
}

// An atlas page grows as its bucket fills; what it held is copied over and
// every sprite still samples its own cell.
TEST_F(Batching, SpritesKeepTheirPixelsAsTheirPageGrows) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Five reds times four greens give twenty distinct colours, so a sprite that samples another's
    // cell is caught.
    auto colour = [](int i) { return Color{(i % 5) / 4.0f, ((i / 5) % 4) / 3.0f, i == 0 ? 0.0f : 1.0f, 1}; };
    for (int i = 0; i < 20; ++i)
        SpriteRegistry::Get().Register(
            "swatch_" + std::to_string(i), [c = colour(i)](PixelCanvas& p, std::string_view, float) { p.Clear(c); },
            {8, 8});
    auto at = [](int i) { return Vec2{-270.0f + 60.0f * (i % 10), 200.0f - 120.0f * (i / 10)}; };
    auto r = SdlRenderer::Offscreen(720, 1280);
    ASSERT_TRUE(r);
    // The first frame has a single sprite, so the page starts small and already holds pixels when
    // the other nineteen make it grow. Adding all twenty before the first render would leave
    // nothing to copy over.
    Sprite(canvas, "swatch_0", at(0), {50, 50});
    r->Render();
    for (int i = 1; i < 20; ++i) Sprite(canvas, "swatch_" + std::to_string(i), at(i), {50, 50});
    r->Render();
    EXPECT_EQ(r->cache().atlasPages(), 1);
    EXPECT_EQ(r->drawCalls(), 1);
    const PixelCanvas f = r->ReadPixels();
    for (int i = 0; i < 20; ++i) {
        const Vec2 p = at(i);
        // The window is one pixel per unit, so adding half its size and flipping y turns a canvas
        // position into the pixel at the sprite's centre.
        const Color got = f.Get(static_cast<int>(360 + p.x), static_cast<int>(640 - p.y));
        const Color want = colour(i);
        EXPECT_NEAR(got.r, want.r, 0.02f) << i;
        EXPECT_NEAR(got.g, want.g, 0.02f) << i;
        EXPECT_NEAR(got.b, want.b, 0.02f) << i;
    }
}

TEST(AtlasAllocator, PlacesSpritesByBucketAndReusesFreedCells) {
    struct Case {
        int w, h, cellWidth, cellHeight;
    };
    // Each side gets 2 pixels of border and is then rounded up on its own to a power of two, from
    // 16 to 256: 14 gives 16, 15 gives 32, and 62 by 20 gives 64 by 32. A side above 254 or of
    // zero gives an empty cell.
    for (const Case& c : {Case{1, 1, 16, 16}, Case{14, 3, 16, 16}, Case{15, 15, 32, 32}, Case{62, 20, 64, 32},
                          Case{70, 99, 128, 128}, Case{252, 22, 256, 32}, Case{10, 200, 16, 256},
                          Case{254, 254, 256, 256}, Case{255, 10, 0, 0}, Case{40, 600, 0, 0}, Case{0, 5, 0, 0}}) {
        const AtlasAllocator::Cell cell = AtlasAllocator::CellFor(c.w, c.h);
        EXPECT_EQ(cell.width, c.cellWidth) << c.w << "x" << c.h;
        EXPECT_EQ(cell.height, c.cellHeight) << c.w << "x" << c.h;
    }

    AtlasAllocator atlas;
    const AtlasAllocator::Slot a = atlas.Allocate(100, 100);
    const AtlasAllocator::Slot b = atlas.Allocate(120, 90);
    const AtlasAllocator::Slot small = atlas.Allocate(20, 20);
    EXPECT_EQ(a.page, b.page);
    EXPECT_NE(a.page, small.page);
    EXPECT_FALSE(a.x == b.x && a.y == b.y);
    EXPECT_FALSE(atlas.Allocate(300, 20).valid());
    atlas.Free(a);
    // 126 by 65 is not the size that was freed, but it rounds to the same 128 by 128 cell, so the
    // freed place must be used before a new one.
    const AtlasAllocator::Slot again = atlas.Allocate(128 - 2, 65);
    EXPECT_EQ(again.page, a.page);
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(again.y, a.y);
    // Cells go out in Z order from the corner, so what is in use stays in a
    // small rectangle; a full page opens another of the same bucket.
    auto extent = [&](int page) {
        const AtlasAllocator::Extent e = atlas.extent(page);
        return std::make_pair(e.width, e.height);
    };
    EXPECT_EQ(extent(small.page), std::make_pair(32, 32));
    constexpr int kPerPage = (AtlasAllocator::kMaxPage / 256) * (AtlasAllocator::kMaxPage / 256);
    // Keys are the zero-based number of the latest allocation. In Z order cell 2 starts the second
    // row (512 by 512), cell 4 the third column (768 by 512) and cell 8 the third row (1024 by
    // 768).
    const std::map<int, std::pair<int, int>> grown = {{0, {256, 256}}, {1, {512, 256}}, {2, {512, 512}},
                                                      {4, {768, 512}}, {5, {1024, 512}}, {8, {1024, 768}}};
    int firstPage = -1, lastPage = -1;
    // The loop runs one past a full page, so the last allocation has to land on a new page.
    for (int i = 0; i <= kPerPage; ++i) {
        const AtlasAllocator::Slot s = atlas.Allocate(200, 200);
        if (i == 0) firstPage = s.page;
        if (auto it = grown.find(i); it != grown.end()) EXPECT_EQ(extent(firstPage), it->second) << "after " << i;
        lastPage = s.page;
        EXPECT_LE(s.x + 200 + AtlasAllocator::kBorder, atlas.extent(s.page).width);
        EXPECT_LE(s.y + 200 + AtlasAllocator::kBorder, atlas.extent(s.page).height);
    }
    EXPECT_NE(firstPage, lastPage);

    // Flat bars take flat cells: two of them need 32 rows of a page, not 256,
    // and a page of them stays inside the page.
    AtlasAllocator bars;
    const AtlasAllocator::Slot bar = bars.Allocate(252, 22), next = bars.Allocate(252, 22);
    EXPECT_EQ(bar.page, next.page);
    EXPECT_EQ(bars.extent(bar.page).width, 512);
    EXPECT_EQ(bars.extent(bar.page).height, 32);
    // Rows and columns differ in size for flat cells, so the walk must respect the page limit in
    // each direction. The height is checked against the slot's own page, as later bars need not
    // share the first one.
    for (int i = 0; i < 40; ++i) {
        const AtlasAllocator::Slot s = bars.Allocate(252, 22);
        EXPECT_LE(s.x + 252 + AtlasAllocator::kBorder, AtlasAllocator::kMaxPage);
        EXPECT_LE(s.y + 22 + AtlasAllocator::kBorder, bars.extent(s.page).height);
    }
}

} // namespace
