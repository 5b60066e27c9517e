// The floor the game's start-up is measured against: a bare SDL program that
// opens the game's window, creates the same renderer, presents one frame and
// says so the way the game does.
#include <SDL.h>

#include <cstdio>

#include "engine/render/SdlWindowFlags.h"

int main() {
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
