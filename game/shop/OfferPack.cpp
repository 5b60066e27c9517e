/*
 * Holds one rule for both payment and display: Pay and CashLine each call TenDaysOfIncome, which
 * reads the income afresh. The amount paid therefore follows the income at that moment, even if a
 * line was written earlier with another value.
 */
#include "game/shop/OfferPack.h"

#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/simulation/IdleCash.h"

namespace {
constexpr int kIncomeText = 58, kForText = 307, kCashText = 61, kGoldCoinsText = 19;
constexpr int kNormalCash = 0;
} // namespace

// An income of 5 gives 5 * 3600 * 24 * 10 = 4,320,000.
BigNum OfferPack::TenDaysOfIncome() { return IdleCash::idleCash * kSecondsPerHour * kHoursPerDay * kDays; }

void OfferPack::Pay(Boost first, Boost second) {
    DataManager& data = DataManager::Instance();
    data.ChangeCoinsCount(kCoins);
    BoosterDataManager& boosts = BoosterDataManager::Instance();
    // The 1 is how many of each boost are added to the stock.
    boosts.ChangeBooster(first.type, 1, first.time);
    boosts.ChangeBooster(second.type, 1, second.time);
    data.ChangeCash(kNormalCash, TenDaysOfIncome());
}

std::string OfferPack::BoostLine(const std::string& factor, const std::string& duration) {
    return factor + " " + MultiLanguage::GetLanguageStringById(kIncomeText) + " " +
           MultiLanguage::GetLanguageStringById(kForText) + " " + duration;
}

std::string OfferPack::CashLine() {
    return TenDaysOfIncome().GetStringForShow() + " " + MultiLanguage::GetLanguageStringById(kCashText);
}

std::string OfferPack::CoinLine() {
    return std::to_string(kCoins) + " " + MultiLanguage::GetLanguageStringById(kGoldCoinsText);
}
