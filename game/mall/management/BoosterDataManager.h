#pragma once
#include <array>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/app/BigNum.h"
#include "game/mall/management/BOOSTER_TIME.h"
#include "game/mall/management/BOOSTER_TYPE.h"

// The mall boost store: owned items by kind and duration and one timer per kind, all global to
// every mall and kept in the preference store, read at each query and written at once.
class BoosterDataManager : public BaseSingleton<BoosterDataManager> {
public:
    // Gold-coin prices of the shop's offers 0 to 7.
    static constexpr std::array<int, 8> boosterCosts = {70, 400, 2700, 300, 1800, 3000, 500, 2000};
    static constexpr std::array<int, kBoosterDurationCount> seconds = {300, 600, 3600, 14400, 28800, 43200, 604800};
    static constexpr const char* kFreeBoostKey = "buy_free_boost";

    // Nothing raises it; the mall's widgets may follow it and the scene clean-up clears it.
    engine::Action<> cashChangeAction;

    int GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const;
    // Adds addCount; a result below 0, or past what a stored integer holds, is refused.
    bool ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time);

    // Seconds left of the kind's timer, 0 when ended or unset. A clock set back before the
    // timer's start leaves no more than the timer's whole length.
    double GetBoosterLeftTime(BOOSTER_TYPE type) const;
    // Lengthens the kind's running timer by the duration, or starts it from the clock.
    void AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time);
    // The seconds left of every timed kind, in kind order.
    std::array<double, kTimedBoosterCount> TimedLeft() const;
    bool AnyRunning() const;

    // Uses one timed item: takes it, then starts or lengthens its kind's timer; false (and
    // nothing changed) when none was owned.
    bool UseBooster(BOOSTER_TYPE type, BOOSTER_TIME time);
    // Uses one instant cash item: takes it, then pays amount into the current wallet.
    bool UseCashItem(BOOSTER_TYPE type, const BigNum& amount);

    void CleanUp() { cashChangeAction.Clear(); }

    static bool IsTimed(BOOSTER_TYPE type) {
        return static_cast<int>(type) >= 0 && static_cast<int>(type) < kTimedBoosterCount;
    }
};
