#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontLock.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/OffscreenFrame.h"

using namespace engine;

namespace {

// Sprites whose painter counts its calls (it runs on the worker too).
std::map<std::string, std::atomic<int>>& Painted() {
    static std::map<std::string, std::atomic<int>> counts;
    return counts;
}

class PaintAheadTest : public qvtest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        for (const char* name : {"counted_a", "counted_b"}) {
            Painted()[name] = 0;
            SpriteRegistry::Get().Register(
                name,
                [n = std::string(name)](PixelCanvas& c, std::string_view, float) {
                    ++Painted()[n];
                    c.Clear(n == "counted_a" ? Color::Hex(0xFF8800) : Color::Hex(0x0088FF));
                },
                {64, 64});
        }
    }
    Image* Sprite(const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* go = GameObject::Create(name, canvas);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite(name);
        return img;
    }
    void Label(const std::string& s, float y = -300) {
        GameObject* go = GameObject::Create("label", canvas);
        go->transform().SetLocalPosition({0, y, 0});
        go->transform().SetSize({600, 90});
        Text* t = go->AddComponent<Text>();
        t->SetText(s);
        t->SetBold(true);
        t->SetOutline(Color::Black(), 2);
    }
    // The first frame of a new renderer, with or without work painted ahead.
    static PixelCanvas FirstFrame(std::unique_ptr<PaintAhead> ahead) { return qvtest::FirstFrame(kW, kH, std::move(ahead)); }
    static bool Same(const PixelCanvas& a, const PixelCanvas& b) { return qvtest::SamePixels(a, b); }
};

TEST_F(PaintAheadTest, FirstFrameUsesWhatWasPaintedAheadOnce) {
    Sprite("counted_a", {-200, 300}, {100, 100});
    Sprite("counted_a", {200, 300}, {100, 100}); // the same texture: painted once
    Sprite("counted_b", {0, 0}, {300, 150});
    Sprite("", {0, 500}, {50, 50}); // a plain rectangle needs nothing
    Sprite("counted_b", {0, 2000}, {80, 80}); // off the canvas: the frame leaves it out
    const bool fonts = FontLibrary::Get().Available(FontFace::Latin);
    if (fonts) Label("Ready");

    auto ahead = PaintAhead::Start(kW, kH);
    EXPECT_EQ(ahead->jobs(), fonts ? 3u : 2u);
    const PixelCanvas adopted = FirstFrame(std::move(ahead));
    EXPECT_EQ(Painted()["counted_a"], 1);
    EXPECT_EQ(Painted()["counted_b"], 1);

    const PixelCanvas painted = FirstFrame(nullptr);
    EXPECT_EQ(Painted()["counted_a"], 2);
    EXPECT_TRUE(Same(adopted, painted));
}

TEST_F(PaintAheadTest, WhatChangedMeanwhileIsPaintedByTheFrame) {
    Image* img = Sprite("counted_a", {0, 0}, {200, 200});
    Sprite("counted_b", {0, 400}, {100, 100});
    auto ahead = PaintAhead::Start(kW, kH);
    ahead->Wait();
    img->SetSprite("counted_b"); // the frame shows something else now
    img->transform().SetSize({220, 180});
    const PixelCanvas adopted = FirstFrame(std::move(ahead));
    EXPECT_EQ(Painted()["counted_a"], 1); // painted ahead, then dropped
    EXPECT_EQ(Painted()["counted_b"], 2); // ahead at 100 x 100; by the frame at its new size
    EXPECT_TRUE(Same(adopted, FirstFrame(nullptr)));
}

TEST_F(PaintAheadTest, AnotherOutputSizeFindsNothingToUse) {
    Sprite("counted_a", {0, 0}, {200, 200});
    const PixelCanvas adopted = FirstFrame(PaintAhead::Start(kW * 2, kH * 2));
    EXPECT_EQ(Painted()["counted_a"], 2);
    EXPECT_TRUE(Same(adopted, FirstFrame(nullptr)));
}

// Texts in other scripts are set in faces opened beside the others, and in
// an order that opens no more of them than setting them one by one would:
// Hangul placed before ideographs still shares the ideographs' CJK face.
TEST_F(PaintAheadTest, TextsInOtherScriptsOpenTheirFacesAheadAndNoMore) {
    if (!FontLibrary::Get().Available(FontFace::CjkTraditional) || !FontLibrary::Get().Available(FontFace::Arabic))
        GTEST_SKIP() << "the Arabic or CJK Noto fonts are not installed";
    const char* texts[] = {"안녕하세요", "مرحبا", "Ready", "你好"};
    float y = 500;
    for (const char* t : texts) Label(t, y -= 200);
    FontLibrary::Get().Clear();
    const PixelCanvas adopted = FirstFrame(PaintAhead::Start(kW, kH));
    const size_t opened = FontLibrary::Get().openFaces();
    FontLibrary::Get().Clear();
    for (const char* t : {"你好", "안녕하세요", "مرحبا", "Ready"}) {
        TextRequest req;
        req.text = t;
        req.pixelSize = 40;
        req.bold = true;
        TextRasterizer::Render(req);
    }
    EXPECT_EQ(opened, FontLibrary::Get().openFaces());
    EXPECT_TRUE(Same(adopted, FirstFrame(nullptr)));
    FontLibrary::Get().Clear();
}

// A sprite with lettering whose fonts are busy is painted once the others
// are, in full: the same pixels as the frame paints itself.
TEST_F(PaintAheadTest, ALetteredSpriteWaitsForBusyFontsOnlyAfterTheOthers) {
    if (!FontLibrary::Get().Available(FontFace::Latin)) GTEST_SKIP() << "NotoSans-Regular.ttf is not installed";
    SpriteRegistry::Get().Register("lettered",
                                   [](PixelCanvas& c, std::string_view, float) {
                                       c.Clear(Color::Hex(0x2266AA));
                                       SpritePainter::Label(c, "K", c.width() / 2.0f, c.height() / 2.0f, 40,
                                                            Color::White(), true);
                                       ++Painted()["lettered"]; // counted once done: a second try waits inside Label
                                   },
                                   {64, 64});
    Painted()["lettered"] = 0;
    Sprite("lettered", {0, 200}, {128, 128});
    Sprite("counted_a", {0, -200}, {100, 100});
    std::unique_lock<std::mutex> busy(FontLock::Mutex());
    auto ahead = PaintAhead::Start(kW, kH);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((Painted()["counted_a"] == 0 || Painted()["lettered"] == 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Both painted once while the fonts were held: the lettered one gave up on them.
    ASSERT_EQ(Painted()["lettered"], 1);
    busy.unlock();
    ahead->Wait();
    EXPECT_EQ(Painted()["lettered"], 2);
    EXPECT_TRUE(Same(FirstFrame(std::move(ahead)), FirstFrame(nullptr)));
}

TEST_F(PaintAheadTest, AnEmptySceneStartsNoWork) {
    auto ahead = PaintAhead::Start(kW, kH);
    EXPECT_EQ(ahead->jobs(), 0u);
    EXPECT_FALSE(FirstFrame(std::move(ahead)).empty());
}

} // namespace
