/*
 * Runs the daily wheel from two stored things, the day of the last spin and the sector won. Spin
 * goes ahead when the countdown reads exactly 0, stamps the day and stores the sector; Collect
 * later takes that sector out and adds one booster. PayCutShortSpin goes through the same Collect,
 * so a prize left over from a spin that was cut short needs no path of its own. The second tick
 * reads the countdown again and tells listeners when it has moved.
 */
#include "game/liveops/DailyBoosterWheelModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/app/SecondTickLog.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/liveops/SpinCountdown.h"

bool DailyBoosterWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyBoosterWheelModel::GetNextSpinTime() const {
    return IsValid() ? SpinCountdown::SecondsToNext(kSpinTimeKey, kSpinSeconds) : -1;
}

void DailyBoosterWheelModel::SaveSpinTime() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) {
        engine::Log::Warning("No game clock to stamp the booster wheel's spin with");
        return;
    }
    TickPrefs::Set(kSpinTimeKey, clock->dateTime.date().ticks());
}

void DailyBoosterWheelModel::TimePassOneSeconds() {
    SecondTickLog::Note("DailyBoosterWheelModel");
    if (!IsValid()) return;
    const int t = GetNextSpinTime();
    // A stamp later than the clock gives -1, which is neither announced nor remembered, so
    // lastNextTime keeps the last real countdown.
    if (t < 0 || t == lastNextTime) return;
    lastNextTime = t;
    actioStatusChanged.Invoke();
}

std::optional<int> DailyBoosterWheelModel::Spin() {
    if (GetNextSpinTime() != 0) return std::nullopt;
    const int sector = engine::Random::Range(0, kDrawnSectors);
    SaveSpinTime();
    kPrize.Store(sector);
    return sector;
}

std::optional<int> DailyBoosterWheelModel::Collect() {
    const std::optional<int> sector = kPrize.Take();
    if (!sector) return std::nullopt;
    if (*sector >= static_cast<int>(rewardItems.size())) {
        engine::Log::Warning("Booster wheel sector " + std::to_string(*sector) + " holds no booster");
        return std::nullopt;
    }
    const BoosterType booster = rewardItems[static_cast<size_t>(*sector)];
    engine::Log::Debug(std::string(BoosterTypeName(booster)));
    BoosterModel::Instance().ChangeCount(booster, 1, true);
    return sector;
}

WheelReward DailyBoosterWheelModel::PrizeOf(int sector) {
    // Sector 7 is painted but rewardItems has seven entries, so it wraps: 7 % 7 = 0 shows the
    // Turnover booster.
    return WheelReward::Booster(rewardItems[static_cast<size_t>(sector) % rewardItems.size()], 1);
}

void DailyBoosterWheelModel::PayCutShortSpin() {
    if (const std::optional<int> sector = Collect())
        engine::Log::Info("Booster wheel: sector " + std::to_string(*sector) + " of a spin cut short paid");
}
