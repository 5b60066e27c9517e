// Blending one textured rectangle onto a 450 x 800 screen of the window's pixel layout, as the
// software renderer's frames do for every sprite: a panel's 400 x 300 body as painted (1:1),
// the same scaled up and down as an opening's scale tween shows it, and a nine-slice centre
// stretched from a few texels; and each again through SDL's software renderer, which the
// blitter stands in for. Figures: time per rectangle and per destination pixel, for comparison
// run to run (a panel opening draws a few hundred rectangles a frame, within 8 ms).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/QuadBlit.h"

namespace {

using engine::QuadBlit;

constexpr int kScreenW = 450, kScreenH = 800;
constexpr int kTexW = 400, kTexH = 300;

// Texels with soft edges: an opaque middle, a ramp of alpha and a clear border; one block of
// one colour, as a panel's plain middle is.
std::vector<uint8_t> Texels() {
    std::vector<uint8_t> t(static_cast<size_t>(kTexW) * kTexH * 4);
    for (int y = 0; y < kTexH; ++y)
        for (int x = 0; x < kTexW; ++x) {
            uint8_t* p = t.data() + (static_cast<size_t>(y) * kTexW + x) * 4;
            const int edge = std::min(std::min(x, kTexW - 1 - x), std::min(y, kTexH - 1 - y));
            const bool plain = x >= 96 && x < 128 && y >= 96 && y < 128;
            p[0] = static_cast<uint8_t>(plain ? 250 : x);
            p[1] = static_cast<uint8_t>(plain ? 240 : y);
            p[2] = 180;
            p[3] = static_cast<uint8_t>(edge < 4 ? 0 : edge < 20 ? edge * 12 : 255);
        }
    return t;
}

void PerPixel(benchmark::State& state, QuadBlit::Box to) {
    const double pixels = static_cast<double>(to.x1 - to.x0) * (to.y1 - to.y0);
    state.counters["per_pixel"] = benchmark::Counter(pixels * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Blit(benchmark::State& state, QuadBlit::Box from, QuadBlit::Box to, uint8_t alpha) {
    static const std::vector<uint8_t> texels = Texels();
    std::vector<uint8_t> screen(static_cast<size_t>(kScreenW) * kScreenH * 4, 40);
    const QuadBlit::Target dst{screen.data(), kScreenW * 4, kScreenW, kScreenH, {2, 1, 0, -1}};
    const QuadBlit::Source src{texels.data(), kTexW * 4, kTexW, kTexH};
    const uint8_t rgba[4] = {255, 255, 255, alpha};
    QuadBlit blit;
    for (auto _ : state) {
        blit.Draw(dst, src, from, to, {0, 0, kScreenW, kScreenH}, rgba);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    PerPixel(state, to);
}

// The same rectangle as SDL_RenderGeometry hands it to SDL's software renderer.
void SdlBlit(benchmark::State& state, QuadBlit::Box from, QuadBlit::Box to, uint8_t alpha) {
    static const std::vector<uint8_t> texels = Texels();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kTexW, kTexH);
    SDL_UpdateTexture(t, nullptr, texels.data(), kTexW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const auto fx = [](int v) { return static_cast<float>(v); };
    const float u0 = fx(from.x0) / kTexW, v0 = fx(from.y0) / kTexH, u1 = fx(from.x1) / kTexW, v1 = fx(from.y1) / kTexH;
    const SDL_Color c{255, 255, 255, alpha};
    const SDL_Vertex v[4] = {{{fx(to.x0), fx(to.y0)}, c, {u0, v0}},
                             {{fx(to.x1), fx(to.y0)}, c, {u1, v0}},
                             {{fx(to.x1), fx(to.y1)}, c, {u1, v1}},
                             {{fx(to.x0), fx(to.y1)}, c, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderGeometry(r, t, v, 4, idx, 6);
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    PerPixel(state, to);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

struct Shape {
    QuadBlit::Box from, to;
    uint8_t alpha;
};
constexpr Shape kAsPainted{{0, 0, kTexW, kTexH}, {25, 250, 25 + kTexW, 250 + kTexH}, 255};
constexpr Shape kFadingIn{{0, 0, kTexW, kTexH}, {25, 250, 25 + kTexW, 250 + kTexH}, 128};
// Painted at the nearest half-octave (0.71) and shown at 0.8 of its size, then the other way.
constexpr Shape kScaledUp{{0, 0, 354, 265}, {25, 250, 425, 550}, 255};
constexpr Shape kScaledDown{{0, 0, kTexW, kTexH}, {45, 265, 405, 535}, 255};
constexpr Shape kNineSliceCentre{{200, 150, 208, 158}, {35, 200, 415, 700}, 255};
constexpr Shape kPlainCentre{{100, 100, 108, 108}, {35, 200, 415, 700}, 255};

void BM_Blit(benchmark::State& s, Shape shape) { Blit(s, shape.from, shape.to, shape.alpha); }
void BM_Sdl(benchmark::State& s, Shape shape) { SdlBlit(s, shape.from, shape.to, shape.alpha); }

BENCHMARK_CAPTURE(BM_Blit, as_painted, kAsPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Blit, fading_in, kFadingIn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Blit, scaled_up, kScaledUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Blit, scaled_down, kScaledDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Blit, nine_slice_centre, kNineSliceCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Blit, plain_centre, kPlainCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, as_painted, kAsPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, fading_in, kFadingIn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, scaled_up, kScaledUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, scaled_down, kScaledDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, nine_slice_centre, kNineSliceCentre)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl, plain_centre, kPlainCentre)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
