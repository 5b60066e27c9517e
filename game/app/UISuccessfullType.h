#pragma once
#include <cstdint>

// The icon of the mall's reward pop-up; the value is the icon's place in the pop-up.
enum class UISuccessfullType : std::int32_t {
    Income2xForever = 0,
    Cash = 1,
    Coin = 2,
    Boost2x = 3,
    Boost10x = 4,
    Boost20x = 5,
    GearGreen = 6,
    GearBlue = 7,
    GearRed = 8,
    Idle2xForever = 9,
    CommonChest = 10,
    RareChest = 11,
    EpicChest = 12,
    LegendaryChest = 13,
    StarterPack = 14,
    Boost4x = 15,
    Boost50x = 16,
    Boost5x = 17,
    HolidayOffer = 18,
    FirstPurchase = 19,
    CowReward = 20,
};
