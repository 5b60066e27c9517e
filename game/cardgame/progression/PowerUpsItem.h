#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The home view's power-ups button, from the seventh open level on; its badge counts the free
// jackpot drop and the due spin of the daily booster wheel.
class PowerUpsItem : public engine::Component {
public:
    static constexpr int kShownAboveOpenLevels = 6;

    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::Text> tipCount;

    void RefreshContent();
    void ShowTip();
    void OnButtonRowerUpsTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int openLevelToken = 0, freeTimesToken = 0, wheelToken = 0;
};
