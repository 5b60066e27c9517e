/*
 * Quotes a station's upgrade from its state and the wallet, and carries out the purchase: quote
 * again, compare, pay, then raise the level and credit milestone coins.
 */
#include "game/mall/management/UpgradePurchase.h"

#include "game/app/DataManager.h"
#include "game/mall/management/UpgradeStation.h"

UpgradeOffer::Offer UpgradePurchase::Quote(UpgradeStation& station) {
    DataManager& data = DataManager::Instance();
    UpgradeOffer::Input in;
    in.level = station.Level();
    in.topLevel = station.TopLevel();
    in.mode = station.Mode();
    in.costFactor = station.CostFactor();
    in.wallet = data.GetCurrentCash();
    in.gemsPerLevel = station.GemsPerLevel();
    in.blueGems = data.GetBlueGemsCount();
    in.stepsCash = [&station](int n) { return station.StepsCash(n); };
    // The search fills maxStep and maxSpendCash; in other modes they keep their defaults, which
    // Compute ignores.
    if (in.mode == UpgradeOffer::kMaxMode && in.level < in.topLevel)
        station.MaxSearch(in.wallet, in.maxStep, in.maxSpendCash);
    return UpgradeOffer::Compute(in);
}

bool UpgradePurchase::Pay(const BigNum& price, int gems) {
    DataManager& data = DataManager::Instance();
    // Gems are checked before cash is spent, so a shortage costs nothing.
    if (gems > data.GetBlueGemsCount() || !data.SpendCurrentCash(price)) return false;
    if (gems > 0 && !data.ChangeBlueGemsCount(-gems)) {
        // The cash is already gone here, so it is put back when the gems can't be taken.
        data.ChangeCash(data.GetCurrentCashType(), price);
        return false;
    }
    return true;
}

UpgradePurchase::Result UpgradePurchase::Buy(UpgradeStation& station, const UpgradeOffer::Offer& shown) {
    Result r;
    if (!station.Present() || station.Level() >= station.TopLevel()) return r;
    const UpgradeOffer::Offer now = Quote(station);
    if (!now.SameAs(shown)) {
        r.outcome = Outcome::Changed;
        return r;
    }
    if (!now.CanBuy() || !Pay(BigNum(now.cashText), now.gems)) return r;
    const int before = station.Level();
    station.LevelUp(now.steps);
    r.outcome = Outcome::Bought;
    r.steps = station.Level() - before;
    // Both ends are shifted by one: going from level 9 to 19 passes 10 and 20.
    r.coins = station.BonusCoins(before + 1, station.Level() + 1);
    if (r.coins > 0) DataManager::Instance().ChangeCoinsCount(r.coins);
    return r;
}
