#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The daily booster wheel's entry: the countdown to the next spin, or a ready badge and an
// open button once the spin is due. It follows the model's second tick.
class DailyBoosterWheelItem : public engine::Component {
public:
    static constexpr int kOpenText = 53;
    static constexpr int kComeBackText = 211;
    static constexpr int kSpinText = 105;
    static constexpr int kSpinDescriptionText = 104;

    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::GameObject> objTips;

    void RefreshContent();
    void OnButtonOpenTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Action<>::Token statusToken = 0;
};
