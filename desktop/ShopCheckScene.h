#pragma once

// The shop's panels in a state worth looking at, over the mall screen or the home view.
class ShopCheckScene {
public:
    // The coin shop with the gear section open and cash for some of the gears.
    static constexpr const char* kCoinsName = "shop_coins";
    // The gem store with every group of offers shown.
    static constexpr const char* kStoreName = "shop_store";
    // The starter pack offer.
    static constexpr const char* kStarterName = "shop_starter";
    // A full piggy bank, ready to buy.
    static constexpr const char* kPiggyName = "shop_piggy";
    // The mall screen with the starter pack, the left column and the purchase badges.
    static constexpr const char* kMallName = "shop_mall";
    static void Register();
};
