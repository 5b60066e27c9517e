// A panel resized every frame (as a size tween does), drawn through the SDL
// renderer on an off-screen target: a sliced panel repaints nothing once its
// sprite is painted. Target: 0 repaints. The same panel drawn as a simple
// image is run beside it, to show what slicing saves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/GameArt.h"

namespace {

using namespace engine;

void BM_PanelResizedEveryFrame(benchmark::State& state) {
    const bool sliced = state.range(0) != 0;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Reset();
    GameArt::Register();
    auto renderer = SdlRenderer::Offscreen(450, 800);
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    Image* panel = UiBuilder::Sprite("panel", root, {0, 0}, {600, 700});
    if (sliced) panel->SetType(Image::Type::Sliced);
    Engine::Get().Tick(1.0f / 60);
    renderer->Render();

    const uint64_t before = SpriteRegistry::paints();
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(++frame);
        panel->transform().SetSize({500 + 150 * std::sin(t * 0.1f), 600 + 200 * std::cos(t * 0.07f)});
        Engine::Get().Tick(1.0f / 60);
        renderer->Render();
    }
    const auto repaints = static_cast<double>(SpriteRegistry::paints() - before);
    state.counters["repaints"] = repaints;
    state.counters["target_repaints"] = 0;
    std::printf("%s panel resized every frame: %.0f repaints over %d frames (target for sliced: 0)\n",
                sliced ? "sliced" : "simple", repaints, frame);
    renderer.reset();
    Engine::Reset();
}
BENCHMARK(BM_PanelResizedEveryFrame)->Arg(1)->Arg(0)->ArgNames({"sliced"})->Iterations(120)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
