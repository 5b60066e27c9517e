#pragma once
#include <optional>
#include <string>

#include "game/app/BigNum.h"

// The prices of the coin shop's gear and chest slots, read from the price tables: what a button
// shows and what it charges are made from the same entry, never read back from a label. Gear
// slot k sells gears of research type k mod 3 for that cash type, one gear for k below 3 and
// ten from 3 on; a slot whose price position is past the end of the table is sold out.
class CoinShopPrices {
public:
    static constexpr int kGearSlots = 6;
    static constexpr int kChestSlots = 4;
    static constexpr int kTypes = 3;
    static constexpr const char* kSoldOut = "MAX";

    static int TypeOf(int slot) { return slot % kTypes; }
    static int GearsOf(int slot) { return slot < kTypes ? 1 : 10; }

    // The cash price at the type's current price position; none when sold out.
    static std::optional<BigNum> GearCashPrice(int slot);
    static int GearCoinPrice(int slot);
    static int ChestPrice(int slot);

    // The labels: ten-gear prices are set off by a leading blank.
    static std::string GearCashText(int slot);
    static std::string GearCoinText(int slot);
    static std::string ChestText(int slot);

    static bool IsGearSlot(int slot) { return slot >= 0 && slot < kGearSlots; }
    static bool IsChestSlot(int slot) { return slot >= 0 && slot < kChestSlots; }

private:
    static std::string GearCashTableText(int slot);
    static std::string SetOff(int slot, const std::string& text) { return slot < kTypes ? text : " " + text; }
};
