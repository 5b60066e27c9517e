#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

// Milestone coins flying from a store to the mall screen's coin counter. The coins are paid
// before it starts: the flight only shows them, so leaving the mall mid-flight loses nothing.
// It runs on the mall screen object and removes itself when the last coin has landed.
class CoinFlyIn : public engine::Component {
public:
    static constexpr int kMaxCoins = 15;
    static constexpr float kInterval = 0.2f;

    // Starts a flight of `coins` from a world point to the screen's coin counter; nothing
    // without a running mall screen.
    static void Start(engine::Vec2 fromWorld, int coins, int maxFlying = kMaxCoins);
    // Flying coins for an amount: all of them up to maxFlying, else maxFlying.
    static int FlyingCoins(int coins, int maxFlying = kMaxCoins) { return coins < maxFlying ? coins : maxFlying; }

private:
    engine::Coroutine Fly(engine::Ref<engine::GameObject> target, engine::Vec2 fromWorld, int count);
};
