// One frame drawing 5,000 sprites of one atlas page through the SDL renderer
// of a real (hidden) window: card faces at the size a 450 x 800 window shows
// them, all on screen, the whole picture moving every frame so nothing is
// skipped. Measures the main thread's CPU time for building the draw list
// and batches and submitting them (Render), apart from presenting, and
// counts the geometry calls. Targets: <= 60 draw calls, <= 2 ms.
// Needs a display (run under Xvfb when there is none); falls back to an
// off-screen software target without one.
#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindowFlags.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/art/GameArt.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kFrames = 200;

double ThreadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

GameObject* BuildCards() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* table = GameObject::Create("table", root);
    std::vector<std::string> names{"card_back", "card_joker"};
    for (const char suit : {'h', 'd', 's', 'c'})
        for (int rank = 1; rank <= 13; ++rank) names.push_back(std::string("card_") + suit + "_" + std::to_string(rank));
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("card", table);
        go->transform().SetLocalPosition({-300.0f + static_cast<float>((i * 37) % 600), -560.0f + static_cast<float>((i * 53) % 1120), 0});
        go->transform().SetLocalRotation(static_cast<float>(i % 7) - 3.0f);
        go->transform().SetSize({112, 158});
        go->AddComponent<Image>()->SetSprite(names[static_cast<size_t>(i) % names.size()]);
    }
    return table;
}

} // namespace

int main() {
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_draw: %s\n", SDL_GetError());
        return 1;
    }
    Engine::Reset();
    GameArt::Register();
    SDL_Window* window = display ? SDL_CreateWindow("bench", 0, 0, 450, 800, SDL_WINDOW_HIDDEN | SdlWindowFlags::ForRenderer())
                                 : nullptr;
    std::unique_ptr<SdlRenderer> r = window ? SdlRenderer::ForWindow(window, false) : SdlRenderer::Offscreen(450, 800);
    if (!r) return 1;
    GameObject* table = BuildCards();
    r->Render(); // paints every card once
    r->Present();
    std::vector<double> ms;
    for (int f = 0; f < kFrames; ++f) {
        table->transform().SetLocalPosition({static_cast<float>(f % 2), 0, 0});
        const double t0 = ThreadMs();
        r->Render();
        ms.push_back(ThreadMs() - t0);
        r->Present();
    }
    // The same build without a window: what of the figure is ours, not the driver's.
    HeadlessRenderer headless;
    headless.Render();
    std::vector<double> buildMs;
    for (int f = 0; f < kFrames; ++f) {
        table->transform().SetLocalPosition({static_cast<float>(f % 2), 0, 0});
        const double t0 = ThreadMs();
        headless.Render();
        buildMs.push_back(ThreadMs() - t0);
    }
    std::sort(buildMs.begin(), buildMs.end());
    std::sort(ms.begin(), ms.end());
    std::printf("draw %d sprites (%s, %d atlas page%s): %d draw calls (target <= 60); build + submit CPU median %.2f ms, "
                "p90 %.2f ms (target <= 2 ms)\n",
                kSprites, window ? "window" : "off-screen", r->cache().atlasPages(),
                r->cache().atlasPages() == 1 ? "" : "s", r->drawCalls(), ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
    std::printf("  of which building the batches alone (headless, reference size): median %.2f ms\n",
                buildMs[buildMs.size() / 2]);
    r.reset();
    Engine::Reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
