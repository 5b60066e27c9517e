/*
 * Decides, charges and pays the spins of the win-moves wheel. Spin takes the free turn or the
 * coins, draws a sector and stores it; Collect later takes that stored sector and pays it, so a
 * prize outlives a run that ends in between and PayCutShortSpin can settle it. The one-second tick
 * only announces the countdown.
 */
#include "game/liveops/WinMovesWheelModel.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/app/SecondTickLog.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/liveops/SpinCountdown.h"

namespace {

// The booster won on each sector; the odd sectors are five more cards instead.
struct Booster {
    BoosterType type;
    int count;
};
// The positions matter: IsPlayOn looks at nothing but whether the sector is odd, so the five-card
// entries must stay at 1, 3 and 5 and boosters at even places.
constexpr std::array<Booster, WinMovesWheelModel::kDrawnSectors> kBoosters{{{BoosterType::Turnover, 1},
                                                                            {BoosterType::Add5Cards, WinMovesWheelModel::kPlayOnCards},
                                                                            {BoosterType::Undo, 1},
                                                                            {BoosterType::Add5Cards, WinMovesWheelModel::kPlayOnCards},
                                                                            {BoosterType::AddJoker, 2},
                                                                            {BoosterType::Add5Cards, WinMovesWheelModel::kPlayOnCards},
                                                                            {BoosterType::Wild, 1}}};

} // namespace

bool WinMovesWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel;
}

int WinMovesWheelModel::GetNextSpinTime() const { return SpinCountdown::SecondsToNext(kSpinTimeKey, kSpinSeconds); }

void WinMovesWheelModel::SaveSpinTime() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) {
        engine::Log::Warning("No game clock to stamp the win-moves wheel's free spin with");
        return;
    }
    TickPrefs::Set(kSpinTimeKey, clock->dateTime.ticks());
}

void WinMovesWheelModel::TimePassOneSeconds() {
    SecondTickLog::Note("WinMovesWheelModel");
    if (!IsValid()) return;
    const int t = GetNextSpinTime();
    // Skips a stamp ahead of the clock and a value already announced, so a countdown resting at 0
    // is raised once and not every second.
    if (t < 0 || t == lastNextTime) return;
    lastNextTime = t;
    actioStatusChanged.Invoke();
}

std::optional<int> WinMovesWheelModel::Spin() {
    // Payment comes before the draw, so a refused purchase leaves no stored prize.
    if (IsFreeSpin()) SaveSpinTime();
    else if (!DataManager::Instance().ChangeCoinsCount(-kSpinPrice)) return std::nullopt;
    // The upper bound is exclusive: sectors 0 to 6 can be drawn.
    const int sector = engine::Random::Range(0, kDrawnSectors);
    kPrize.Store(sector);
    return sector;
}

std::optional<int> WinMovesWheelModel::Collect() {
    const std::optional<int> sector = kPrize.Take();
    if (!sector) return std::nullopt;
    // The number comes from storage, so it is checked before it indexes the table.
    if (*sector >= kDrawnSectors) {
        engine::Log::Warning("Win-moves wheel sector " + std::to_string(*sector) + " holds no prize");
        return std::nullopt;
    }
    if (!IsPlayOn(*sector)) {
        const Booster& b = kBoosters[static_cast<size_t>(*sector)];
        BoosterModel::Instance().ChangeCount(b.type, b.count, true);
    }
    return sector;
}

WheelReward WinMovesWheelModel::PrizeOf(int sector) {
    // Wraps numbers past the table, as the wheel's picture asks for eight: sector 7 gives entry 0.
    const Booster& b = kBoosters[static_cast<size_t>(sector) % kBoosters.size()];
    return WheelReward::Booster(b.type, b.count);
}

void WinMovesWheelModel::PayCutShortSpin() {
    const std::optional<int> sector = Collect();
    if (!sector) return;
    if (IsPlayOn(*sector))
        engine::Log::Info("Win-moves wheel: five more cards of a spin cut short lapse with their level");
    else
        engine::Log::Info("Win-moves wheel: sector " + std::to_string(*sector) + " of a spin cut short paid");
}
