/*
 * Works out the cash that malls earned while the player was away, per mall and per cash type, and
 * pays one type's total doubled. The amounts are computed afresh from the away clocks at each
 * call, so restarting those clocks is what marks cash as collected.
 */
#include "game/mall/management/AwayCollect.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/WareHouseBoosters.h"

BigNum AwayCollect::MallAmount(int cashType, int building) {
    const float away = TimeManager::GetLeftBuidingDeltaTime(cashType, building);
    return away > kMinSeconds ? WareHouseBoosters::GetIdleCashByTime(away, cashType, building) : BigNum(0.0f);
}

AwayCollect::Waiting AwayCollect::Compute() {
    Waiting w;
    for (int c = 0; c < kCashTypes; ++c) {
        BigNum total(0.0f);
        for (int b = 0; b < kBuildings; ++b) {
            const BigNum amount = MallAmount(c, b);
            // Malls lie type after type: building b of type c is at c * kBuildings + b.
            w.amounts[static_cast<size_t>(c * kBuildings + b)] = amount;
            total = total + amount;
        }
        w.totals[static_cast<size_t>(c)] = total;
    }
    return w;
}

BigNum AwayCollect::TypeTotal(int cashType) {
    BigNum total(0.0f);
    for (int b = 0; b < kBuildings; ++b) total = total + MallAmount(cashType, b);
    return total;
}

BigNum AwayCollect::CollectDoubled(int cashType) {
    if (cashType < 0 || cashType >= kCashTypes) return BigNum(0.0f);
    // The clocks are restarted only by a running clock; without one the cash keeps waiting.
    const TimeManager* clock = TimeManager::Instance();
    if (!clock || clock->bPause) {
        engine::Log::Warning("Away clocks of cash type " + std::to_string(cashType) +
                             " cannot be restarted now; the collection waits");
        return BigNum(0.0f);
    }
    // Must be worked out before the clocks restart, which would leave nothing to count. Going
    // through the display text makes the payout exactly twice the figure as shown, without its
    // hidden digits.
    const BigNum amount = BigNum(TypeTotal(cashType).GetStringForShow()) * 2.0f;
    for (int b = 0; b < kBuildings; ++b) TimeManager::SetLeftBuidingDeltaTime(cashType, b);
    if (amount > BigNum(0.0f)) DataManager::Instance().ChangeCash(cashType, amount);
    return amount;
}
