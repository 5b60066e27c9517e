// Drawing a busy screen: 2,000 active UI objects (cards, icons, labels) in a
// few canvases. Measures the draw-order walk, the headless renderer and the
// SDL renderer on an off-screen target; a warm frame should allocate nothing
// in the walk and paint nothing new.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/platform/Input.h"
#include "game/art/GameArt.h"

namespace {

using namespace engine;

// Four canvases of 500 objects each: in every canvas each tenth object is a label (50) and the
// rest are sprites (450). It begins with a reset, so a benchmark gets the same scene each time the
// library calls its function again to settle the iteration count, even after a run that returned
// early.
void BuildScene() {
    Engine::Reset();
    GameArt::Register();
    const char* sprites[] = {"card_h_1", "card_s_12", "card_back", "icon_coin", "icon_star", "button_primary"};
    for (int c = 0; c < 4; ++c) {
        GameObject* canvas = GameObject::Create("canvas" + std::to_string(c));
        auto* cv = canvas->AddComponent<Canvas>();
        cv->SetSortingLayerName(c % 2 ? "UI" : "SolitaireMatch");
        cv->SetSortingOrder(c);
        GameObject* group = GameObject::Create("group", canvas);
        group->transform().SetSize({700, 1200});
        // Only the last canvas is masked, so the scene holds both masked and unmasked groups.
        if (c == 3) group->AddComponent<Mask>();
        for (int i = 0; i < 500; ++i) {
            GameObject* o = GameObject::Create("o", group);
            // Ten columns 60 apart and fifty rows 20 apart: i = 23 is column 3, row 2, at (-120,
            // -460). Sprites are 79 high, so neighbouring rows overlap.
            o->transform().SetLocalPosition({static_cast<float>(i % 10 * 60 - 300), static_cast<float>(i / 10 * 20 - 500), 0});
            o->transform().SetLocalRotation(static_cast<float>(i % 7));
            if (i % 10 == 0) {
                o->transform().SetSize({120, 40});
                auto* t = o->AddComponent<Text>();
                t->SetText("x" + std::to_string(i));
                t->SetFontSize(24);
            } else {
                o->transform().SetSize({56, 79});
                o->AddComponent<Image>()->SetSprite(sprites[i % 6]);
            }
        }
    }
}

void BM_DrawListBuild(benchmark::State& state) {
    BuildScene();
    UIDrawList list;
    // Built once before timing, which keeps the list's first build out of the figure; the loop
    // then reuses the same list.
    list.Build();
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
    Engine::Reset();
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameWithTap(benchmark::State& state) {
    BuildScene();
    HeadlessRenderer r;
    for (auto _ : state) {
        // Press and release are both fed before the tick, so each measured frame carries a whole
        // tap besides the engine's update and the render.
        Input::FeedPointerDown({10, 10});
        Input::FeedPointerUp({10, 10});
        Engine::Get().Tick(1.0f / 60);
        r.Render();
    }
    state.counters["draw_calls"] = r.drawCalls();
    Engine::Reset();
}
BENCHMARK(BM_HeadlessFrameWithTap)->Unit(benchmark::kMicrosecond);

void BM_SdlOffscreenFrame(benchmark::State& state) {
    // Must come before the renderer is made, so that SDL needs no real display. It replaces a
    // value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    BuildScene();
    auto r = SdlRenderer::Offscreen(360, 640);
    if (!r) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    r->Render(); // paints and caches every sprite and label once
    for (auto _ : state) r->Render();
    state.counters["draw_calls"] = r->drawCalls();
    state.counters["textures"] = static_cast<double>(r->cachedTextures());
    // The counters are read before this, while the renderer still exists; it goes before the scene
    // does.
    r.reset();
    Engine::Reset();
}
BENCHMARK(BM_SdlOffscreenFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
