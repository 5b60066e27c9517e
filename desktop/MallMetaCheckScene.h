#pragma once

// The mall screen with one of its progression panels open, in a state worth looking at.
class MallMetaCheckScene {
public:
    // The prestige offer of the current mall, affordable.
    static constexpr const char* kPrestigeName = "mall_prestige";
    // The prestige overview of three owned malls.
    static constexpr const char* kPrestigeMenuName = "mall_prestige_menu";
    // A Legendary chest opening into its cards.
    static constexpr const char* kChestsName = "mall_chests";
    // The collectibles with a few workers owned and levelled.
    static constexpr const char* kWorkersName = "mall_workers";
    // The studio with its first project running.
    static constexpr const char* kStudioName = "mall_studio";
    // The 30-day calendar with four days taken.
    static constexpr const char* kCalendarName = "mall_calendar";
    // The ad boost with two videos watched.
    static constexpr const char* kAdBoostName = "mall_ad_boost";
    static void Register();
};
