// The tween update alone with 200 running tweens of the usual kinds (moves,
// scale pulses, fades on a getter/setter, sequences). Target: well under
// 0.1 ms per frame, and no allocation once they are running.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// Not inlined: GCC would otherwise see free() called on what `new` returned where both meet
// in one caller, and warn of a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Fader {
    float alpha = 1;
};

void StartTweens(std::vector<engine::GameObject*>& objs, std::vector<Fader>& faders) {
    using namespace engine;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = objs[static_cast<size_t>(i)];
        switch (i % 4) {
        case 0:
            Tweens::DOLocalMove(o->transform(), {100, 200, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tweens::DOScale(o->transform(), 1.06f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
            break;
        case 2: {
            Fader* f = &faders[static_cast<size_t>(i)];
            Tweens::To(o->ref(), [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0.0f, 0.3f)
                .SetLoops(-1, LoopType::Restart)
                .OnUpdate([] {});
            break;
        }
        default:
            Sequence::Create()
                .Append(Tweens::DOLocalRotate(o->transform(), 20, 0.2f, RotateMode::FastBeyond360))
                .Append(Tweens::DOLocalRotate(o->transform(), -20, 0.4f, RotateMode::FastBeyond360))
                .AppendCallback([] {})
                .SetLoops(-1);
            break;
        }
    }
}

void BM_TweenUpdate200(benchmark::State& state) {
    engine::Engine::Reset();
    std::vector<engine::GameObject*> objs;
    for (int i = 0; i < 200; ++i) objs.push_back(engine::GameObject::Create("o"));
    std::vector<Fader> faders(200);
    StartTweens(objs, faders);
    auto& system = engine::TweenSystem::Get();
    for (int i = 0; i < 120; ++i) system.Update(1.0f / 60); // past every first loop
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        system.Update(1.0f / 60);
        ++frames;
    }
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
    engine::Engine::Reset();
}
BENCHMARK(BM_TweenUpdate200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
