/*
 * Keeps item counts and, for each kind, a start and a total length in the preference store. Using
 * a timed item first lowers its count and then lengthens its timer; the time left is worked out
 * from the stored pair and the game clock at each query, so nothing has to tick. Cash items go
 * through the same count step but pay the wallet instead.
 */
#include "game/mall/management/BoosterDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

namespace {

// The spelling of the prefix is part of the stored key: changing it would make owned items read as
// 0. A one-hour 2x item is counted under "booser_count_BOOSTER_2X_BOOSTER_TIME_1H".
std::string CountKey(BOOSTER_TYPE type, BOOSTER_TIME time) {
    return std::string("booser_count_") + BoosterTypeName(type) + "_" + BoosterTimeName(time);
}
// The timer keys of every kind, made once: the earnings of fifteen malls read them all.
struct TimerKeys {
    std::array<std::string, kBoosterTypeCount> start, total;
    TimerKeys() {
        for (int k = 0; k < kBoosterTypeCount; ++k) {
            const std::string name = BoosterTypeName(static_cast<BOOSTER_TYPE>(k));
            start[static_cast<size_t>(k)] = "b_start_time_" + name;
            total[static_cast<size_t>(k)] = "b_total_time_" + name;
        }
    }
};
const TimerKeys& Keys() {
    // Built on the first call and kept from then on, so the references StartKey and TotalKey
    // return stay valid. Those two index without a range check; callers test the type first.
    static const TimerKeys keys;
    return keys;
}
const std::string& StartKey(BOOSTER_TYPE type) { return Keys().start[static_cast<size_t>(type)]; }
const std::string& TotalKey(BOOSTER_TYPE type) { return Keys().total[static_cast<size_t>(type)]; }

bool IsDuration(BOOSTER_TIME time) {
    return static_cast<int>(time) >= 0 && static_cast<int>(time) < kBoosterDurationCount;
}

} // namespace

int BoosterDataManager::GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const {
    return engine::Prefs::Get().GetInt(CountKey(type, time), 0);
}

bool BoosterDataManager::ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time) {
    // Summed in 64 bits, so that a count near the integer limit is caught by the range test
    // instead of overflowing.
    const std::int64_t n = static_cast<std::int64_t>(GetBoosterCount(type, time)) + addCount;
    if (n < 0 || n > std::numeric_limits<int>::max()) return false;
    engine::Prefs::Get().SetInt(CountKey(type, time), static_cast<int>(n));
    return true;
}

double BoosterDataManager::GetBoosterLeftTime(BOOSTER_TYPE type) const {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) >= kBoosterTypeCount) return 0;
    const engine::Ticks start = TickPrefs::Get(StartKey(type));
    const engine::Ticks total = TickPrefs::Get(TotalKey(type));
    if (start <= 0 || total <= 0) return 0;
    // Started at second 100 with a total of 600, the timer has 450 left at second 250. With the
    // clock set back to 50 the sum gives 650, which the next line cuts to 600.
    const engine::Ticks left = start + total - GameClock::Now().ticks();
    return left > 0 ? engine::TicksToSeconds(std::min(left, total)) : 0;
}

void BoosterDataManager::AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time) {
    if (!IsTimed(type) || !IsDuration(time)) {
        engine::Log::Warning(std::string("No timer for ") + BoosterTypeName(type) + " " + BoosterTimeName(time));
        return;
    }
    const engine::Ticks length = static_cast<engine::Ticks>(seconds[static_cast<size_t>(time)]) * engine::kTicksPerSecond;
    const engine::Ticks now = GameClock::Now().ticks();
    const double left = GetBoosterLeftTime(type);
    engine::Ticks start = TickPrefs::Get(StartKey(type));
    engine::Ticks total = TickPrefs::Get(TotalKey(type));
    // A running timer keeps its start and only its total grows: a total of 300 with 100 left, plus
    // 600, becomes 900 with 700 left.
    if (left > 0 && now >= start) {
        total += length;
    } else {
        // Ended, unset, or the clock went back before the start: what is left (at most its
        // whole length) runs on from now with the new duration added.
        total = engine::SecondsToTicks(left) + length;
        start = now;
    }
    TickPrefs::Set(StartKey(type), start);
    TickPrefs::Set(TotalKey(type), total);
}

std::array<double, kTimedBoosterCount> BoosterDataManager::TimedLeft() const {
    std::array<double, kTimedBoosterCount> left{};
    for (int k = 0; k < kTimedBoosterCount; ++k) left[static_cast<size_t>(k)] = GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(k));
    return left;
}

bool BoosterDataManager::AnyRunning() const {
    const auto left = TimedLeft();
    return std::any_of(left.begin(), left.end(), [](double s) { return s > 0; });
}

bool BoosterDataManager::UseBooster(BOOSTER_TYPE type, BOOSTER_TIME time) {
    // Tested before the item is taken, because AddBoosterTime refuses the same values and the item
    // would be spent for no time.
    if (!IsTimed(type) || !IsDuration(time)) return false;
    if (!ChangeBooster(type, -1, time)) return false;
    AddBoosterTime(type, time);
    return true;
}

bool BoosterDataManager::UseCashItem(BOOSTER_TYPE type, const BigNum& amount) {
    if (IsTimed(type)) return false;
    // Cash items have no duration, so their counts live under the key ending in BOOSTER_TIME_NONE.
    if (!ChangeBooster(type, -1, BOOSTER_TIME::BOOSTER_TIME_NONE)) return false;
    DataManager& data = DataManager::Instance();
    data.ChangeCash(data.GetCurrentCashType(), amount);
    return true;
}
