#pragma once
#include <array>
#include <optional>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/progression/BoosterType.h"
#include "game/liveops/WheelPrize.h"
#include "game/liveops/WheelReward.h"

// The daily booster wheel: one free spin a game-clock day from the 15th open level on, each
// winning one booster. The day's spin is spent and its sector stored at the tap, so the prize
// is paid once whatever becomes of the panel.
class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
public:
    static constexpr const char* kSpinTimeKey = "booster_wheel_spin_time";
    static constexpr const char* kPrizeKey = "booster_wheel_prize";
    static constexpr int openLevel = 15;
    static constexpr int kSpinSeconds = 86400;
    // Sectors 6 and 7 are painted on the wheel but never drawn.
    static constexpr int kDrawnSectors = 6;
    static constexpr std::array<BoosterType, 7> rewardItems{BoosterType::Turnover, BoosterType::Add3Cards,
                                                            BoosterType::AddJoker, BoosterType::Wild,
                                                            BoosterType::Fireworks, BoosterType::Undo,
                                                            BoosterType::Add5Cards};

    // Raised when the seconds to the next spin change.
    static inline engine::Action<> actioStatusChanged;

    // Last value the clock tick announced; -1 until the first.
    int lastNextTime = -1;

    // The network time has arrived and the wheel's level is open.
    bool IsValid() const;
    // Seconds to the next free spin on the game clock: 0 when due, -1 while the wheel is not
    // valid or the stamped day lies after the clock.
    int GetNextSpinTime() const;
    // Stamps midnight of the game clock's day as the day of the last spin.
    void SaveSpinTime();
    void TimePassOneSeconds();

    // The spin tap: when a spin is due, spends it and draws and stores the sector won.
    std::optional<int> Spin();
    // Pays the stored sector's booster; the sector paid, none when nothing was owed.
    std::optional<int> Collect();
    static WheelReward PrizeOf(int sector);
    // A spin of an earlier run that never reached its result pays here.
    void PayCutShortSpin();

private:
    static constexpr WheelPrize kPrize{kPrizeKey};
};
