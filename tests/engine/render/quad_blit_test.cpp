/*
 * Compares QuadBlit with SDL's software renderer. Both draw the same textured rectangle onto
 * identical backdrops, for several pixel formats, scales, tints, clips and mirrorings, and no
 * visible channel may differ by more than 3. Helpers make the texture and backdrops, translate
 * SDL's pixel format into the blitter's layout, and draw the SDL side as two triangles. A second
 * test checks that pixels outside the clip keep their value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <SDL.h>

#include "engine/render/QuadBlit.h"

using namespace engine;

namespace {

// Texels of every alpha, colours varying along both axes, but for a block of one colour
// (a nine-slice's plain middle).
SDL_Surface* Texels(int w, int h) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, so the code
    // below can write them by index.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // The casts wrap on purpose of variety: at x = 31, y = 19 red is 298, stored as 42.
            p[0] = static_cast<Uint8>(x * 9 + y);
            p[1] = static_cast<Uint8>(y * 13);
            p[2] = static_cast<Uint8>(255 - x * 5);
            // Columns 0 to 2 are clear and 3 to 5 opaque, so both extremes appear beside mixed
            // alpha.
            p[3] = static_cast<Uint8>(x < 3 ? 0 : x < 6 ? 255 : (x * 23 + y * 7) % 256);
            // Overwrites columns 8 to 15 of rows 4 to 11 with one half-clear colour.
            if (x >= 8 && x < 16 && y >= 4 && y < 12) {
                const Uint8 plain[4] = {200, 120, 40, 220};
                std::copy(plain, plain + 4, p);
            }
        }
    return s;
}

// The picture depends on the arguments alone, so two calls give equal surfaces: one to draw on and
// one to compare with.
SDL_Surface* Backdrop(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(
                s->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(200 - y), 90, static_cast<Uint8>(x * 2));
    return s;
}

// Turns bit shifts into byte offsets. ARGB8888 has red at shift 16, so offset 2, and alpha at 24,
// so offset 3; a format without alpha gets -1. Shift and memory offset agree this way on
// little-endian machines.
FlatFill::Layout LayoutOf(const SDL_PixelFormat* f) {
    return {static_cast<int>(f->Rshift / 8), static_cast<int>(f->Gshift / 8), static_cast<int>(f->Bshift / 8),
            f->Amask ? static_cast<int>(f->Ashift / 8) : -1};
}

// What SDL's software renderer draws for the quad the batcher makes of a textured rectangle.
void SdlBlit(SDL_Surface* screen, SDL_Surface* texels, SDL_Rect from, SDL_Rect to, SDL_Color c, const SDL_Rect* clip,
             QuadBlit::Mirror mirror) {
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* t = SDL_CreateTextureFromSurface(ren, texels);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (clip) SDL_RenderSetClipRect(ren, clip);
    const float tw = static_cast<float>(texels->w), th = static_cast<float>(texels->h);
    const float x0 = static_cast<float>(to.x), y0 = static_cast<float>(to.y);
    const float x1 = static_cast<float>(to.x + to.w), y1 = static_cast<float>(to.y + to.h);
    // Texture coordinates run along texel edges: 23 texels from column 4 of 32 give 0.125 to
    // 0.84375. Swapping the two ends mirrors the picture without moving the rectangle.
    float u0 = from.x / tw, v0 = from.y / th, u1 = (from.x + from.w) / tw, v1 = (from.y + from.h) / th;
    if (mirror.x) std::swap(u0, u1);
    if (mirror.y) std::swap(v0, v1);
    const SDL_Vertex v[4] = {
        {{x0, y0}, c, {u0, v0}}, {{x1, y0}, c, {u1, v0}}, {{x1, y1}, c, {u1, v1}}, {{x0, y1}, c, {u0, v1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren, t, v, 4, idx, 6);
    // SDL queues the geometry; flushing draws it into the surface before the texture and renderer
    // go.
    SDL_RenderFlush(ren);
    // The texture goes first, since destroying a renderer frees its textures too.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
}

// The largest difference of a channel that shows: SDL leaves the unused byte of a pixel
// without alpha zero on some paths and not on others.
int LargestDifference(const SDL_Surface* a, const SDL_Surface* b) {
    // The four byte offsets add up to 0 + 1 + 2 + 3 = 6, so taking away the three colour offsets
    // leaves the unused one. RGB888 gives 6 - (2 + 1 + 0) = 3. With alpha present, -1 matches no
    // byte and all four are compared.
    const int spare = a->format->Amask ? -1 : 6 - (a->format->Rshift + a->format->Gshift + a->format->Bshift) / 8;
    int most = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w * 4; ++x)
            if (x % 4 != spare)
                most = std::max(most, std::abs(static_cast<const Uint8*>(a->pixels)[y * a->pitch + x] -
                                               static_cast<const Uint8*>(b->pixels)[y * b->pitch + x]));
    return most;
}

// The blitter gives SDL's picture, within rounding, on every screen layout SDL makes: rows
// of odd widths take the scalar tail after the four-pixel steps.
TEST(QuadBlit, DrawsWhatSdlsSoftwareRendererDraws) {
    struct Case {
        const char* what;
        SDL_Rect from, to;
        SDL_Color colour;
        bool clipped;
        // Has a default so that cases without mirroring can leave it out.
        QuadBlit::Mirror mirror = {false, false};
    };
    // The plain cases are placed around the one-colour block: columns 9 to 13 lie inside it, 12 to
    // 19 run half out of it, and 10 to 16 leave it by a single column, where treating the whole
    // area as plain would show.
    const Case cases[] = {
        {"as it is", {0, 0, 32, 20}, {5, 4, 32, 20}, {255, 255, 255, 255}, false},
        {"part of the texture", {4, 3, 23, 15}, {0, 9, 23, 15}, {255, 255, 255, 255}, false},
        {"tinted, half alpha", {0, 0, 32, 20}, {11, 2, 32, 20}, {200, 90, 255, 128}, false},
        {"clipped", {0, 0, 32, 20}, {-6, 10, 32, 20}, {255, 255, 255, 230}, true},
        {"scaled up", {2, 1, 28, 18}, {3, 3, 49, 33}, {255, 255, 255, 255}, false},
        {"scaled down, tinted", {0, 0, 32, 20}, {7, 6, 23, 13}, {120, 255, 60, 200}, false},
        {"stretched one way", {6, 0, 9, 20}, {1, 2, 55, 20}, {255, 255, 255, 255}, false},
        {"scaled, to the last texel", {0, 0, 32, 20}, {2, 2, 45, 29}, {255, 255, 255, 255}, false},
        {"one texel wide", {31, 0, 1, 20}, {3, 1, 9, 27}, {255, 255, 255, 255}, false},
        {"plain, stretched", {9, 5, 5, 5}, {2, 2, 50, 30}, {255, 255, 255, 255}, false},
        {"half plain, stretched", {12, 2, 8, 14}, {0, 0, 40, 37}, {255, 200, 255, 255}, false},
        {"plain but its last column", {10, 5, 7, 5}, {4, 1, 44, 31}, {255, 255, 255, 255}, false},
        {"mirrored", {0, 0, 32, 20}, {5, 4, 32, 20}, {255, 255, 255, 255}, false, {true, false}},
        {"upside down, clipped", {0, 0, 32, 20}, {-6, 10, 32, 20}, {255, 255, 255, 230}, true, {false, true}},
        {"turned over, scaled up", {2, 1, 28, 18}, {3, 3, 49, 33}, {90, 255, 255, 255}, false, {true, true}},
    };
    // Two formats without alpha and two with it, each pair with red and blue in opposite places.
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_ABGR8888};
    SDL_Surface* texels = Texels(32, 20); // a width and height 0..1 coordinates hold exactly
    const SDL_Rect clip{2, 12, 30, 14};
    // One blitter serves all formats and cases, so each draw after the first follows another of a
    // different kind.
    QuadBlit blit;
    for (const Uint32 format : formats)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + c.what);
            SDL_Surface* ours = Backdrop(format, 64, 40);
            SDL_Surface* sdl = Backdrop(format, 64, 40);
            SdlBlit(sdl, texels, c.from, c.to, c.colour, c.clipped ? &clip : nullptr, c.mirror);
            const QuadBlit::Target dst{static_cast<uint8_t*>(ours->pixels), ours->pitch, ours->w, ours->h,
                                       LayoutOf(ours->format)};
            const QuadBlit::Source src{static_cast<const uint8_t*>(texels->pixels), texels->pitch, texels->w,
                                       texels->h};
            // SDL's rectangles hold a width and height, the blitter's boxes an end that is not
            // included: the clip {2, 12, 30, 14} becomes 2 to 32 across and 12 to 26 down.
            const QuadBlit::Box box = c.clipped ? QuadBlit::Box{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h}
                                                : QuadBlit::Box{0, 0, ours->w, ours->h};
            // The tint is given as red, green, blue, alpha whatever the screen format; only the
            // layout changes with it.
            const uint8_t rgba[4] = {c.colour.r, c.colour.g, c.colour.b, c.colour.a};
            blit.Draw(dst, src, {c.from.x, c.from.y, c.from.x + c.from.w, c.from.y + c.from.h},
                      {c.to.x, c.to.y, c.to.x + c.to.w, c.to.y + c.to.h}, box, rgba, c.mirror);
            // Does not end the test on failure, so the surfaces are still freed and the remaining
            // cases run.
            EXPECT_LE(LargestDifference(ours, sdl), 3);
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdl);
        }
    SDL_FreeSurface(texels);
}

// Whatever lies outside the target or the clip stays untouched, and a clear colour draws nothing.
TEST(QuadBlit, LeavesWhatItDoesNotCoverAlone) {
    SDL_Surface* texels = Texels(16, 16);
    SDL_Surface* ours = Backdrop(SDL_PIXELFORMAT_RGB888, 20, 20);
    // An untouched twin of the target, to compare with after the draws.
    SDL_Surface* before = Backdrop(SDL_PIXELFORMAT_RGB888, 20, 20);
    QuadBlit blit;
    const QuadBlit::Target dst{static_cast<uint8_t*>(ours->pixels), ours->pitch, ours->w, ours->h,
                               LayoutOf(ours->format)};
    const QuadBlit::Source src{static_cast<const uint8_t*>(texels->pixels), texels->pitch, texels->w, texels->h};
    const uint8_t opaque[4] = {255, 255, 255, 255}, clear[4] = {255, 255, 255, 0};
    // This rectangle does overlap the target, so the tint's zero alpha is all that keeps it from
    // drawing.
    blit.Draw(dst, src, {6, 0, 16, 16}, {4, 4, 30, 30}, {0, 0, 20, 20}, clear);
    blit.Draw(dst, src, {6, 0, 16, 16}, {-40, 0, -10, 20}, {0, 0, 20, 20}, opaque); // left of the target
    blit.Draw(dst, src, {6, 0, 16, 16}, {0, 0, 20, 20}, {5, 5, 5, 15}, opaque);     // an empty clip
    EXPECT_EQ(LargestDifference(ours, before), 0);
    // Drawn at its own size, 10 columns wide with the clip ending at 8. Column 7 takes texel 13
    // and column 8 would take texel 14; both have some alpha in row 0, so a draw past the clip
    // would change the pixel.
    blit.Draw(dst, src, {6, 0, 16, 16}, {0, 0, 10, 16}, {0, 0, 8, 20}, opaque);
    const auto* row = static_cast<const Uint32*>(ours->pixels);
    const auto* was = static_cast<const Uint32*>(before->pixels);
    EXPECT_NE(row[7], was[7]);
    EXPECT_EQ(row[8], was[8]); // past the clip
    SDL_FreeSurface(before);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(texels);
}

} // namespace
