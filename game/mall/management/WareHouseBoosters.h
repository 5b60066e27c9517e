#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/mall/management/BOOSTER_TYPE.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The mall screen's strip of running boosts, which keeps the current mall's income
// multiplier up to date, and the cash a mall earns while away.
class WareHouseBoosters : public engine::Component {
public:
    static constexpr float kRepeatSeconds = 1;
    static constexpr float kIconWidth = 12.45f, kBaseWidth = 72, kHeight = 72;

    // The current mall's income multiplier; the last value computed stays while no strip runs.
    static inline float totalTimes = 1.0f;

    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, kTimedBoosterCount> boosterItems;
    engine::Ref<engine::Text> textTotalTimes;

    // Earnings over a time away at the mall's stored rate, or at a rate kept with the interval.
    static BigNum GetIdleCashByTime(float timePassed, int cashType, int building);
    static BigNum GetIdleCashByTime(float timePassed, int cashType, int building, const BigNum& rate);

    // Recomputes the multiplier and redraws the strip.
    void RefreshContent();
    // Builds the strip under `parent` at `pos`.
    static WareHouseBoosters* AddTo(engine::GameObject* parent, engine::Vec2 pos);

protected:
    void Start() override;
};
