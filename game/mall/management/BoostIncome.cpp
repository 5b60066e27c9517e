/*
 * Turns the running boosts into a present income factor and into the cash for a stretch of time
 * away. Now gathers the boosts of one mall into a snapshot; Multiplier and Earned work from that
 * snapshot alone and read no clock or store.
 */
#include "game/mall/management/BoostIncome.h"

#include <algorithm>

#include "game/app/TimeManager.h"
#include "game/farm/VideoDoubleModelFarm.h"
#include "game/mall/management/AdBoostModel.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"

float BoostIncome::Multiplier(const Boosts& boosts) {
    float sum = 0;
    for (size_t k = 0; k < boosts.left.size(); ++k)
        if (boosts.left[k] > 0) sum += static_cast<float>(boosterTimes[k]);
    if (boosts.incomeOffer) sum += kIncomeOfferAdds;
    if (boosts.adLeft > 0) {
        // With no other boost the factor stands alone, since multiplying a sum of 0 would lose it.
        sum = sum > 0 ? sum * boosts.adFactor : boosts.adFactor;
    }
    const float base = sum > 1 ? sum : 1.0f;
    return boosts.rain ? base * VideoDoubleModelFarm::kIncomeFactor : base;
}

BigNum BoostIncome::Earned(const BigNum& rate, float seconds, const Boosts& boosts) {
    const double away = std::max(0.0f, seconds);
    double boostedSeconds = 0;
    for (size_t k = 0; k < boosts.left.size(); ++k) {
        // Time away is cut to what each boost covers. Away 60 seconds with 2x good for 100 and the
        // ad for 30 gives 2 * (60 + 30) = 180 seconds' worth of income.
        const double m = std::min(boosts.left[k], away);
        if (m > 0) boostedSeconds += boosterTimes[k] * (m + std::min(m, boosts.adLeft));
    }
    BigNum earned = rate * static_cast<float>(boostedSeconds);
    // Read as a plain number: amount comparisons round to the unit's hundredths, and a 0K
    // would not count as below 1.
    if (!(earned.GetNum() >= 1.0f)) earned = rate * static_cast<float>(away);
    return boosts.idleOffer ? earned * 2.0f : earned;
}

BoostIncome::Boosts BoostIncome::Now(int cashType, int building) {
    Boosts b;
    b.left = BoosterDataManager::Instance().TimedLeft();
    b.adLeft = TimeManager::GetVideoBoosterTimeLeftSeconds(cashType, building);
    b.incomeOffer = UIIncomeOffer::Is2xIncome();
    b.idleOffer = UIIdleCashOffer::Is2xIncome();
    b.adFactor = static_cast<float>(AdBoostModel::BoostFactor());
    b.rain = VideoDoubleModelFarm::Instance().IsRaining();
    return b;
}
