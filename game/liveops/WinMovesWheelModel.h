#pragma once
#include <optional>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/liveops/WheelPrize.h"
#include "game/liveops/WheelReward.h"

// The win-moves wheel of the out-of-moves panel: one free spin every 48 hours of game clock,
// else 139 coins a spin. Three of its seven prize sectors let the running level play on with
// five more cards, the others pay a booster. Whether a spin is free is this model's answer at
// the tap, whatever label the panel shows.
class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
public:
    static constexpr const char* kSpinTimeKey = "win_move_spin_time";
    static constexpr const char* kPrizeKey = "win_move_prize";
    static constexpr int kOpenLevel = 1;
    static constexpr int kSpinSeconds = 172800;
    static constexpr int kSpinPrice = 139;
    static constexpr int kDrawnSectors = 7;
    static constexpr int kPlayOnCards = 5;

    // Raised when the seconds to the next free spin change.
    static inline engine::Action<> actioStatusChanged;

    // Last value the clock tick announced; -1 until the first.
    int lastNextTime = -1;

    // The network time has arrived and the wheel's level is open.
    bool IsValid() const;
    // Seconds to the next free spin on the game clock: 0 when due, -1 when the stored spin
    // lies after the clock.
    int GetNextSpinTime() const;
    bool IsFreeSpin() const { return GetNextSpinTime() == 0; }
    // Stamps the game clock's moment as the last free spin.
    void SaveSpinTime();
    void TimePassOneSeconds();

    // The spin tap: spends the free spin or the coins (none when they do not cover it, and the
    // coin shop opens), then draws and stores the sector won.
    std::optional<int> Spin();
    // Pays the stored sector: a booster, or nothing for five more cards, which only the
    // running level can take. The sector, none when nothing was owed.
    std::optional<int> Collect();
    static bool IsPlayOn(int sector) { return sector % 2 == 1; }
    static WheelReward PrizeOf(int sector);
    // A spin of an earlier run that never reached its result pays its booster here.
    void PayCutShortSpin();

private:
    static constexpr WheelPrize kPrize{kPrizeKey};
};
