#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/OffscreenFrame.h"

using namespace engine;

namespace {

// The window's surface as RGBA pixels.
PixelCanvas WindowPixels(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return {};
    PixelCanvas out(s->w, s->h);
    if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(),
                          out.pitch()) != 0)
        return {};
    return out;
}

class ShownFrame : public qvtest::OffscreenFixture {
protected:
    SDL_Window* window = nullptr;
    void SetUp() override {
        OffscreenFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("shown", 0, 0, kW, kH, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        OffscreenFixture::TearDown();
    }
    void Box(Vec2 pos, Vec2 size, Color c) {
        GameObject* go = GameObject::Create("box", canvas);
        go->transform().SetLocalPosition({pos.x, pos.y, 0});
        go->transform().SetSize(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite("white");
        img->SetColor(c);
    }
};

// A frame drawn before the window was there, then moved into it: the window
// holds exactly what was drawn, and the next frames are drawn straight into it.
TEST_F(ShownFrame, AFrameDrawnAheadOfItsWindowMovesIntoIt) {
    Box({0, 0}, {720, 1280}, Color::Hex(0x2060C0));
    Box({-100, 200}, {300, 200}, Color(1, 0.5f, 0, 0.5f));
    auto r = SdlRenderer::AheadOfWindow(kW, kH);
    ASSERT_TRUE(r);
    r->Render();
    const PixelCanvas drawn = r->ReadPixels();
    ASSERT_TRUE(r->ShowIn(window));
    EXPECT_TRUE(qvtest::SamePixels(WindowPixels(window), drawn));

    Box({150, -300}, {200, 200}, Color::Hex(0x20C040));
    r->Render();
    ASSERT_TRUE(r->changed());
    r->Present();
    const PixelCanvas shown = WindowPixels(window);
    EXPECT_TRUE(qvtest::SamePixels(shown, r->ReadPixels()));
    const Color green = shown.Get(kW / 2 + 75, kH / 2 + 150);
    EXPECT_GT(green.g, green.r + 0.4f);
}

// The memory drawn ahead fits only a window of its size; once the window is
// resized its old surface is gone, and the renderer draws nothing more.
TEST_F(ShownFrame, ARendererThatDrewAheadKeepsToItsWindowsFirstSize) {
    Box({0, 0}, {720, 1280}, Color::Hex(0x2060C0));
    auto other = SdlRenderer::AheadOfWindow(kW + 2, kH);
    ASSERT_TRUE(other);
    other->Render();
    EXPECT_FALSE(other->ShowIn(window));

    auto r = SdlRenderer::AheadOfWindow(kW, kH);
    ASSERT_TRUE(r);
    r->Render();
    ASSERT_TRUE(r->ShowIn(window));
    SDL_SetWindowSize(window, kW / 2, kH / 2);
    ASSERT_NE(SDL_GetWindowSurface(window), nullptr);
    Box({0, 0}, {200, 200}, Color::Hex(0x20C040));
    r->Render();
    EXPECT_FALSE(r->changed());
    r->Present();
}

} // namespace
