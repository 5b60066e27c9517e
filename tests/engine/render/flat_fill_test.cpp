#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <SDL.h>

#include "engine/render/FlatFill.h"

using namespace engine;

namespace {

// A surface of varied pixels, so every byte value meets the blend.
SDL_Surface* Patterned(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint8 r = static_cast<Uint8>(x * 7 + y), g = static_cast<Uint8>(y * 5 + x * 3), b = static_cast<Uint8>(x ^ y);
            const Uint8 a = static_cast<Uint8>(x * 11);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    return s;
}

SDL_Surface* Copy(const SDL_Surface* s) { return SDL_ConvertSurface(const_cast<SDL_Surface*>(s), s->format, 0); }

// What SDL's software renderer draws for the quad the batcher makes of a flat rectangle.
void SdlFill(SDL_Surface* s, SDL_Rect r, SDL_Color c, const SDL_Rect* clip) {
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(s);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    if (clip) SDL_RenderSetClipRect(ren, clip);
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
    const SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren, nullptr, v, 4, idx, 6);
    SDL_RenderFlush(ren);
    SDL_DestroyRenderer(ren);
}

FlatFill::Layout LayoutOf(const SDL_PixelFormat* f) {
    return {static_cast<int>(f->Rshift / 8), static_cast<int>(f->Gshift / 8), static_cast<int>(f->Bshift / 8),
            f->Amask ? static_cast<int>(f->Ashift / 8) : -1};
}

bool SameBytes(const SDL_Surface* a, const SDL_Surface* b) {
    return std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h) == 0;
}

// The fill gives SDL's own bytes, so a frame can mix the two (a kept layer drawn by SDL
// under fills drawn here) without a seam; odd widths take the tail of each row apart.
TEST(FlatFill, BlendsExactlyAsSdlsSoftwareRendererDoes) {
    struct Case {
        Uint32 format;
        SDL_Rect rect;
        SDL_Color colour;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGB888, {0, 0, 61, 37}, {0, 0, 0, 179}},
        {SDL_PIXELFORMAT_RGB888, {3, 5, 17, 9}, {255, 128, 7, 1}},
        {SDL_PIXELFORMAT_RGB888, {1, 2, 40, 30}, {20, 200, 90, 254}},
        {SDL_PIXELFORMAT_RGB888, {0, 0, 61, 37}, {90, 60, 30, 255}},
        {SDL_PIXELFORMAT_ARGB8888, {2, 1, 33, 20}, {10, 240, 130, 100}},
        {SDL_PIXELFORMAT_ABGR8888, {0, 3, 59, 11}, {250, 5, 60, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.format));
        SCOPED_TRACE(static_cast<int>(c.colour.a));
        SDL_Surface* sdl = Patterned(c.format, 61, 37);
        SDL_Surface* ours = Copy(sdl);
        SdlFill(sdl, c.rect, c.colour, nullptr);
        FlatFill::Blend(static_cast<uint8_t*>(ours->pixels), ours->pitch, c.rect.x, c.rect.y, c.rect.x + c.rect.w,
                        c.rect.y + c.rect.h, LayoutOf(ours->format), c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        EXPECT_TRUE(SameBytes(sdl, ours));
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
}

} // namespace
