#pragma once

// The shop's panels and widgets in a state worth looking at, over the mall screen or the home
// view.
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
    // The home view of a player past the free gift's level, with the free gift, rate and share
    // buttons beside the farm.
    static constexpr const char* kHomeName = "shop_home";
    // The rate-us pop-up over the home view.
    static constexpr const char* kRateUsName = "shop_rate_us";
    // The thanks for a watched free-gems video over the home view.
    static constexpr const char* kVideoBonusName = "shop_video_bonus";
    static void Register();
};
