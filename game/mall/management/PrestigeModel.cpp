/*
 * Works out and carries out a mall's prestige, with all lasting state held by DataManager and
 * nothing kept here between calls. Perform checks ownership, then builds a fresh offer, then
 * compares its price text with the one shown, and raises the count only after the cash is spent.
 * AwardSuccess is a separate call that relies on a stored flag for each prestige count.
 */
#include "game/mall/management/PrestigeModel.h"

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/DuildingDataManager.h"

bool PrestigeModel::IsMall(int cashType, int building) {
    return cashType >= 0 && cashType < DataManager::kCashTypeCount && building >= 0 && building < DataManager::kBuildingCount;
}

bool PrestigeModel::IsOwned(int cashType, int building) {
    // The owned flags use one flat index, so cash type 2, building 3 is at 2 * kBuildings + 3. The
    // range check must come first, or building kBuildings of one cash type would read building 0
    // of the next.
    return IsMall(cashType, building) && DuildingDataManager::IsOwned(cashType * DuildingDataManager::kBuildings + building);
}

std::optional<PrestigeModel::Offer> PrestigeModel::OfferFor(int cashType, int building) {
    if (!IsMall(cashType, building)) return std::nullopt;
    const DataManager& data = DataManager::Instance();
    const std::optional<std::string> price = data.GetBuidingPrestigeCashString(cashType, building);
    const int next = data.GetBuidingNextPrestigeTimes(cashType, building);
    // A missing price or a negative next multiplier each mean there is no further prestige to
    // sell.
    if (!price || next < 0) return std::nullopt;
    return Offer{data.GetBuidingPrestigeTimes(cashType, building), next, *price, BigNum(*price)};
}

PrestigeModel::Result PrestigeModel::Perform(int cashType, int building, const std::string& shownPrice) {
    if (!IsOwned(cashType, building)) {
        engine::Log::Warning("Prestige asked for mall " + std::to_string(cashType) + "_" + std::to_string(building) +
                             ", which is not owned; nothing done");
        return Result::NotOwned;
    }
    const std::optional<Offer> offer = OfferFor(cashType, building);
    if (!offer) return Result::NoOffer;
    // The offer was just rebuilt, so this catches a price that moved between display and tap,
    // before any cash is taken.
    if (offer->priceText != shownPrice) return Result::PriceChanged;
    DataManager& data = DataManager::Instance();
    if (!data.SpendCash(cashType, offer->price)) return Result::NotEnoughCash;
    data.SetBuidingPrestige(cashType, building, data.GetBuidingPrestige(cashType, building) + 1);
    data.SetCurrentBuilding(building);
    data.SetCurrentCashType(cashType);
    return Result::Done;
}

bool PrestigeModel::AwardSuccess(int cashType, int building, int prestige) {
    DataManager& data = DataManager::Instance();
    // Count 0 means no prestige yet, so it earns nothing.
    if (prestige < 1 || !IsMall(cashType, building) || data.IsPrestigeCoinsAdded(cashType, building, prestige)) return false;
    // Flag and coins go into the same frame's commit: a kill keeps both or neither.
    data.SetPrestigeCoinsAdded(cashType, building, prestige);
    data.ChangeCoinsCount(kSuccessCoins);
    return true;
}
