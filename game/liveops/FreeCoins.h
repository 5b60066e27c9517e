#pragma once
#include <string_view>

// The free coins gift, taken once every 30 minutes of the game clock. So far whether it can be
// taken, which the mall screen's shop hint shows.
class FreeCoins {
public:
    static constexpr std::string_view kCollectKey = "free_coins_collect";
    static constexpr double kWaitSeconds = 1800;

    // More than the wait has passed since the last collection (none counts as long ago).
    static bool CanCollect();
};
