#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cardgame/progression/BoosterType.h"

class GameItems;

// A booster's row of the inventory: its icon, the count owned or the unlimited time left, a
// lock while it is locked, and a sparkle when it was received since the last look.
class InventoryBoosterItem : public engine::Component {
public:
    static constexpr const char* kNewItemEffect = "ParticleNewItemAdded";
    static constexpr float kEffectSeconds = 3;
    static constexpr engine::Vec2 kIconAt{0, 15};
    static constexpr float kIconScale = 0.8f;

    BoosterType type = BoosterType::Turnover;
    engine::Ref<engine::Text> textCountOrTime;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<GameItems> gameItems;

protected:
    void OnEnable() override;
};
