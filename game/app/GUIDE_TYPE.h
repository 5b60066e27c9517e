#pragma once
#include <array>
#include <string_view>

// The steps of the mall tutorial. Each is stored under "guide_finish_" followed by its name
// exactly as written here, capitals and all.
enum class GUIDE_TYPE {
    open_first_store = 0,
    GUIDE_COLLECT_MONEY = 1,
    GUIDE_UPGRADE_STORE = 2,
    GUIDE_TAP_UPGRADE_BUTTON = 3,
    GUIDE_OPEN_BOOSTER_STORE = 4,
    GUIDE_BUY_FREE_BOOSTER = 5,
    GUIDE_USE_BOOSTER = 6,
    GUIDE_OPEN_VIDIO_BOOST = 7,
};

inline constexpr int kGuideTypeCount = 8;

// The name of a step as its key spells it; empty for a value that is no step.
constexpr std::string_view GuideTypeName(GUIDE_TYPE type) {
    constexpr std::array<std::string_view, kGuideTypeCount> names = {
        "open_first_store",         "GUIDE_COLLECT_MONEY",    "GUIDE_UPGRADE_STORE", "GUIDE_TAP_UPGRADE_BUTTON",
        "GUIDE_OPEN_BOOSTER_STORE", "GUIDE_BUY_FREE_BOOSTER", "GUIDE_USE_BOOSTER",   "GUIDE_OPEN_VIDIO_BOOST"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kGuideTypeCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}
