/*
 * Gives the prices of gear and chests as numbers and as display text. Gear slots below kTypes sell
 * one gear and the others ten, of the type TypeOf gives; an empty table text means sold out.
 */
#include "game/shop/CoinShopPrices.h"

#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/UIChestConfirmPurchase.h"

std::string CoinShopPrices::GearCashTableText(int slot) {
    const ResearchModel& research = ResearchModel::Instance();
    const auto type = static_cast<ResearchType>(TypeOf(slot));
    // The table is read at the type's current gear, so a slot's price can change with it.
    const int position = research.GetCurrentGearIndex(type);
    return slot < kTypes ? research.Get1GearPrice(type, position) : research.Get10GearPrice(type, position);
}

std::optional<BigNum> CoinShopPrices::GearCashPrice(int slot) {
    if (!IsGearSlot(slot)) return std::nullopt;
    const std::string text = GearCashTableText(slot);
    if (text.empty()) return std::nullopt;
    return BigNum(text);
}

int CoinShopPrices::GearCoinPrice(int slot) {
    // Entry 0 is the price of one gear, entry 1 that of ten.
    return ResearchModel::gearBuyPrices[static_cast<size_t>(slot < kTypes ? 0 : 1)];
}

int CoinShopPrices::ChestPrice(int slot) { return UIChestConfirmPurchase::prices[static_cast<size_t>(slot)]; }

std::string CoinShopPrices::GearCashText(int slot) {
    const std::string text = IsGearSlot(slot) ? GearCashTableText(slot) : "";
    // A slot that is no gear slot also ends here as sold out.
    return text.empty() ? kSoldOut : SetOff(slot, text);
}

std::string CoinShopPrices::GearCoinText(int slot) { return SetOff(slot, std::to_string(GearCoinPrice(slot))); }

std::string CoinShopPrices::ChestText(int slot) { return std::to_string(ChestPrice(slot)); }
