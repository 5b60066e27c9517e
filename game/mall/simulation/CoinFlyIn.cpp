/*
 * Shows coins flying from a world point to the mall screen's coin counter. Start checks the screen
 * and adds a flight component to it, so the coroutine does not depend on the caller's object. Fly
 * then waits briefly, creates the coins beside the counter, gives each a delayed tween and at the
 * end destroys its own component.
 */
#include "game/mall/simulation/CoinFlyIn.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/StationSound.h"

using engine::GameObject;
using engine::Vec2;

void CoinFlyIn::Start(Vec2 fromWorld, int coins, int maxFlying) {
    GameUIController* screen = GameUIController::currentInstance();
    if (!screen || !screen->goldPos || coins <= 0) return;
    auto* flight = screen->gameObject()->AddComponent<CoinFlyIn>();
    flight->StartCoroutine(flight->Fly(screen->goldPos, fromWorld, FlyingCoins(coins, maxFlying)));
}

engine::Coroutine CoinFlyIn::Fly(engine::Ref<GameObject> target, Vec2 fromWorld, int count) {
    co_await engine::WaitForSeconds(0.25f);
    // Resolved only after the wait, since the counter may be gone by then.
    GameObject* landing = target.Get();
    GameObject* layer = landing ? landing->parent() : nullptr;
    if (!layer) co_return;
    StationSound::Play("gold_coin_show");
    // Converted to the space of the counter's parent, where the coins are created, so both ends of
    // the flight use the same local coordinates.
    const Vec2 from = layer->transform().InverseTransformPoint(fromWorld);
    const engine::Vec3 to = landing->transform().localPosition();
    for (int i = count - 1; i >= 0; --i) {
        engine::Image* coin = engine::UiBuilder::Sprite(
            "icon_coin", layer,
            {from.x + static_cast<float>(engine::Random::Range(-50, 50)), from.y + static_cast<float>(engine::Random::Range(-50, 50))},
            {48, 48}, "FlyingCoin");
        coin->SetRaycastTarget(false);
        GameObject* go = coin->gameObject();
        // Each coin flies for 5 x 0.2 = 1 second, and coin i leaves after (i + 1) x 0.2 seconds,
        // so they land one by one.
        engine::Tweens::DOLocalMove(go->transform(), to, 5 * kInterval)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(static_cast<float>(i) * kInterval + kInterval)
            .OnComplete([ref = go->ref()] {
                StationSound::Play("gold_coin_collect");
                if (GameObject* g = ref.Get()) GameObject::Destroy(g);
            });
    }
    // Ends as the last coin is due: 15 coins take 15 x 0.2 + 1 = 4 seconds.
    co_await engine::WaitForSeconds(static_cast<float>(count) * kInterval + 1.0f);
    engine::GameObject::Destroy(this);
}
