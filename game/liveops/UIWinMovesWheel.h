#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveops/RewardWheelPanel.h"

// The win-moves wheel over the out-of-moves panel. A five-cards sector offers play on, which
// deals the cards and closes this panel and the one beneath; a booster sector pays at once.
// The price labels follow the model, and so does the price of a tap.
class UIWinMovesWheel : public RewardWheelPanel {
public:
    static constexpr const char* kPlayOnEffect = "successful";

    engine::Ref<engine::GameObject> objPlayOn;
    engine::Ref<engine::GameObject> objSpinFree;
    engine::Ref<engine::GameObject> objSpinGems;
    // Five more cards won and not yet taken.
    bool playOnOwed = false;

    void OnEnter() override;
    void RefreshContent() override;
    void OnCloseAnimationFinshied() override;
    void OnButtonSpinTaped();
    void OnButtonPlayOnTaped();

protected:
    void OnSpinEnd() override;

private:
    void RefreshPriceLabels();
};
