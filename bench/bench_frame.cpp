// One frame of a busy scene: 2,000 active objects with an Update each and
// 200 running tweens. Target on this machine: <= 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override { angle += 1.0f; }

public:
    float angle = 0;
};

void BM_FrameWithObjectsAndTweens(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* root = engine::GameObject::Create("root");
    std::vector<engine::GameObject*> objs;
    for (int i = 0; i < 2000; ++i) {
        // A few levels deep, like a real view tree.
        engine::GameObject* parent = i < 100 ? root : objs[static_cast<size_t>(i % 100)];
        engine::GameObject* o = engine::GameObject::Create("o", parent);
        o->AddComponent<Spinner>();
        objs.push_back(o);
    }
    for (int i = 0; i < 200; ++i)
        engine::Tweens::DOLocalMove(objs[static_cast<size_t>(i * 10)]->transform(), {100, 200, 0}, 1e6f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Engine::Get().Tick(1.0f / 60);
    for (auto _ : state) engine::Engine::Get().Tick(1.0f / 60);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithObjectsAndTweens)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
