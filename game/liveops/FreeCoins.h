#pragma once
#include <string>
#include <string_view>

#include "game/liveops/FreeGift.h"

// The free coins gift, taken once every 30 minutes of the game clock. The free bonus stamps
// the same moment, so taking either restarts the wait of both. The game clock is only trusted
// once the server time has set it.
class FreeCoins : public FreeGift {
public:
    static constexpr const char* kTemplate = "FreeCoins";
    static constexpr std::string_view kCollectKey = "free_coins_collect";
    static constexpr int kWaitSeconds = 1800;
    static constexpr int kCoinsIndex = 6;
    static constexpr int kTitleText = 316, kCoinsText = 19;

    static long long GetLastCollectTime();
    static void SetLastCollectTime();
    // More than `waitSeconds` of game clock since the last collection of either gift.
    static bool WaitPassed(int waitSeconds);
    // Whole seconds of the wait still to run (above the wait when the clock was set back);
    // 0 once it has passed.
    static int SecondsLeft(int waitSeconds);
    // The server time is in and more than the wait has passed since the last collection
    // (none counts as long ago).
    static bool CanCollectAfter(int waitSeconds);
    static bool CanCollect();
    // "mm:ss", minutes not wrapped at an hour.
    static std::string CountDownText(int seconds);

    void OnButtonCollectTaped() override;

protected:
    bool Ready() const override { return CanCollect(); }
    int WaitSeconds() const override { return kWaitSeconds; }
};
