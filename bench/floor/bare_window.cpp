// The floor the game's start-up is measured against: a bare SDL program that
// opens the game's window, creates the same renderer (chosen the same way), presents one frame and
// says so the way the game does. With --draw the frame also holds one
// textured, blended quad drawn as the game draws its sprites: what the
// driver adds for any first frame that draws (software GL compiles its
// shaders then), which no program that shows a picture avoids.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/SdlWindowFlags.h"

namespace {

void DrawOneSprite(SDL_Renderer* r) {
    constexpr int kSide = 64;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!t) return;
    std::vector<Uint32> pixels(kSide * kSide, 0xFF3060C0u);
    SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{100, 100}, white, {0, 0}},
                                {{300, 100}, white, {1, 0}},
                                {{300, 300}, white, {1, 1}},
                                {{100, 300}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, quad, 4, indices, 6);
}

} // namespace

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
    engine::SdlWindowFlags::ChooseRenderer();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow("Qorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                              engine::SdlWindowFlags::ForRenderer());
    if (!window) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0x5F, 0xC6, 0xF2, 0xFF);
    SDL_RenderClear(r);
    if (draw) DrawOneSprite(r);
    SDL_RenderPresent(r);
    std::fputs("[I] first frame presented\n", stderr);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
