/*
 * Plays a burst of coins that scatter from a point and then fly to the cash display. Start adds a
 * component to the screen for each flight, and its coroutine creates the coins, leaves their
 * movement to tweens and removes the component after a final wait.
 */
#include "game/mall/management/CashFlyIn.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/StationSound.h"

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kStartWait = 0.25f;
constexpr float kBurstSeconds = 0.5f;
constexpr Vec2 kCoinSize{40, 40};
} // namespace

void CashFlyIn::Start(Vec2 fromWorld, const std::string& sprite, float landingShift) {
    GameUIController* screen = GameUIController::currentInstance();
    if (!screen || !screen->cashPos) return;
    auto* flight = screen->gameObject()->AddComponent<CashFlyIn>();
    flight->StartCoroutine(flight->Fly(screen->cashPos, fromWorld, sprite, landingShift));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
engine::Coroutine CashFlyIn::Fly(engine::Ref<GameObject> target, Vec2 fromWorld, std::string sprite, float landingShift) {
    co_await engine::WaitForSeconds(kStartWait);
    // Looked up after the wait, since the target may have gone in the meantime.
    GameObject* landing = target.Get();
    GameObject* layer = landing ? landing->parent() : nullptr;
    if (!layer) co_return;
    StationSound::Play("gold_coin_show");
    // Coins are children of the landing object's parent, so start and landing are both expressed
    // in that parent's space.
    const Vec2 from = layer->transform().InverseTransformPoint(fromWorld);
    const engine::Vec3 at = landing->transform().localPosition();
    const Vec2 land{at.x + landingShift, at.y};
    // Counting down creates coin 0 last, though it has the shortest delay and leaves first.
    for (int i = kCoins - 1; i >= 0; --i) {
        const Vec2 start{from.x + static_cast<float>(engine::Random::Range(-50, 50)),
                         from.y + static_cast<float>(engine::Random::Range(-50, 50))};
        engine::Image* coin = engine::UiBuilder::Sprite(sprite, layer, start, kCoinSize, "FlyingCash");
        coin->SetRaycastTarget(false);
        GameObject* go = coin->gameObject();
        const engine::Vec3 burst{start.x + static_cast<float>(engine::Random::Range(-190, 190)),
                                 start.y + static_cast<float>(engine::Random::Range(-190, 190)), 0};
        engine::Tweens::DOLocalMove(go->transform(), burst, kBurstSeconds);
        // Both tweens move the same transform. The delay outlasts the burst by at least one
        // interval, so they don't compete, and each higher index leaves a tenth of an interval
        // later.
        engine::Tweens::DOLocalMove(go->transform(), engine::Vec3{land.x, land.y, 0}, 5 * kInterval)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(kBurstSeconds + static_cast<float>(i) * kInterval / 10 + kInterval)
            .OnComplete([ref = go->ref()] {
                StationSound::Play("gold_coin_collect");
                if (GameObject* g = ref.Get()) GameObject::Destroy(g);
            });
    }
    co_await engine::WaitForSeconds(kBurstSeconds + static_cast<float>(kCoins) * kInterval + 1.0f);
    GameObject::Destroy(this);
}
