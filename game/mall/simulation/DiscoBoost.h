#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/mall/simulation/DiscoGauge.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
class StoreController;

// A store's disco gauge: hearts from the clerks' gifts fill it; when full the player starts a
// disco for free, at any time for 50 coins. A disco sends five showers of five cash pieces
// from the store to the wallet, each paying the store's output per second when it lands,
// while the gauge drains back to empty. The rules are the DiscoGauge's.
class DiscoBoost : public engine::Component {
public:
    static constexpr int kShowers = 5;
    static constexpr int kPieces = 5;
    static constexpr int kHearts = 3;
    static constexpr int kAdvertFloors = 2;

    DiscoGauge gauge;
    // Set by the template.
    engine::Ref<engine::GameObject> objDisco, objMask, objButtonBoost, objBoostCoins, objBoostFree, transformCashParent;
    engine::Ref<engine::Image> slider, sliderHandle;
    engine::Ref<StoreController> storeController;

    // Builds the gauge into a store's disco node.
    static DiscoBoost* Build(engine::GameObject* node, StoreController& store);
    // A store's gauge, or none.
    static DiscoBoost* Of(const StoreController* store);
    // A clerk's gift was collected: its hearts fly from the gift to the gauge.
    void GiftCollected(engine::Ref<engine::GameObject> from);

    void OnButtonBoostTaped();
    void AddExpToBoost();
    engine::Coroutine ShowHeartAnimation(int heartCount, engine::Ref<engine::GameObject> startPos);
    engine::Coroutine ShowCashAnimation(int count);
    void RefreshContent();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine Fill();
    void StartDisco();
    void LandPiece(engine::GameObject& piece);
};
