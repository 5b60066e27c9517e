#pragma once
#include "engine/core/Ref.h"
#include "game/cardgame/progression/BoosterButton.h"

// A pre-level booster button of the play panel: a tap selects or clears the booster for the
// next level start, and with none owned buys one at its price, selected at once.
class BoosterItem : public BoosterButton {
public:
    static constexpr float kRefreshSeconds = 1;

    engine::Ref<engine::GameObject> objHave;
    engine::Ref<engine::GameObject> objNo;
    engine::Ref<engine::GameObject> objTips;

    BoosterItem() { isInGameUse = false; }

    void RefreshContent() override;
    void OnButtonBoosterTyped() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
