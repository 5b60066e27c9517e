// The per-mall members of DataManager: prestige, barriers and their unblock timers, stored
// income and the mall key suffix.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Ticks.h"
#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/GameClock.h"
#include "game/app/MallKey.h"
#include "game/mall/management/ResearchModel.h"

using engine::Ticks;

namespace {

// The tree and item numbers select entries in ResearchModel and have to stay in step with its
// numbering.
constexpr int kBlueTree = 1;
constexpr int kUnblockResearchItem = 0;
constexpr int kPrestigePriceResearchItem = 4;
constexpr Ticks kVideoShortening = 30 * engine::kTicksPerMinute;

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

std::string PrestigeKey(int cashType, int buiding) { return MallKey::Of("buiding_prestige_", cashType, buiding); }

// The prestige count is part of the key, so each count of a mall has its own coins flag.
std::string PrestigeCoinsKey(int cashType, int buiding, int prestige) {
    return MallKey::Of("prestige_coins_", cashType, buiding) + "_" + std::to_string(prestige);
}

std::string IdleCashKey(int cashType, int buiding) { return MallKey::Of("idle_cash_", cashType, buiding); }

// Bonus percentage of a blue research item at its present level.
float BlueResearchPercentage(int item) { return ResearchModel::Instance().GetCurrentPercentage(kBlueTree, item); }

// The end of a timer; stored values that would overflow pin to the latest moment.
Ticks TimerEnd(Ticks start, Ticks length) {
    // The built-in add reports overflow instead of running into undefined signed arithmetic.
    // StartUnblockTime also uses this helper to add two lengths with the same upper limit.
    Ticks end = 0;
    if (__builtin_add_overflow(start, length, &end)) return std::numeric_limits<Ticks>::max();
    return end;
}

} // namespace

// --- prestige --------------------------------------------------------------------------------

bool DataManager::IsBuilding(int buiding, std::string_view caller) {
    if (buiding >= 0 && buiding < kBuildingCount) return true;
    engine::Log::Warning(std::string(caller) + ": there is no building " + std::to_string(buiding));
    return false;
}

// Returns the stored number unchecked. Table lookups must go through PrestigeColumn, which brings
// it into range.
int DataManager::GetBuidingPrestige(int cashType, int buiding) const {
    return Prefs().GetInt(PrestigeKey(cashType, buiding), 0);
}

void DataManager::SetBuidingPrestige(int cashType, int buiding, int prestige) {
    Prefs().SetInt(PrestigeKey(cashType, buiding), prestige);
}

int DataManager::GetCurrentPrestige() const { return GetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding()); }

void DataManager::SetCurrentPrestige(int index) { SetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding(), index); }

// The stored count as a table column; a count outside the tables is logged and held at its
// nearest end.
int DataManager::PrestigeColumn(int cashType, int buiding) const {
    const int count = GetBuidingPrestige(cashType, buiding);
    if (count >= 0 && count <= kMaxPrestige) return count;
    engine::Log::Warning("Prestige count " + std::to_string(count) + " of mall " + std::to_string(cashType) + "_" +
                         std::to_string(buiding) + " is out of range; read as the nearest one");
    // A stored 7 is read as 5 and a stored -2 as 0. The store is not corrected, so the warning
    // returns with each lookup.
    return std::clamp(count, 0, kMaxPrestige);
}

// An unknown building gets the neutral multiplier 1, while the next and previous lookups use -1
// for "none".
int DataManager::GetBuidingPrestigeTimes(int cashType, int buiding) const {
    if (!IsBuilding(buiding, "GetBuidingPrestigeTimes")) return 1;
    return noramlPrestigeTimes[buiding][PrestigeColumn(cashType, buiding)];
}

int DataManager::GetBuidingNextPrestigeTimes(int cashType, int buiding) const {
    if (!IsBuilding(buiding, "GetBuidingNextPrestigeTimes")) return -1;
    const int count = PrestigeColumn(cashType, buiding);
    // The count is tested before indexing because count 5 is the last column and count + 1 would
    // run past the row. Building 0 at count 1 gives 20, its entry for count 2.
    return count < kMaxPrestige ? noramlPrestigeTimes[buiding][count + 1] : -1;
}

int DataManager::GetBuidingPrevPrestigeTimes(int cashType, int buiding) const {
    if (!IsBuilding(buiding, "GetBuidingPrevPrestigeTimes")) return -1;
    const int count = PrestigeColumn(cashType, buiding);
    return count > 0 ? noramlPrestigeTimes[buiding][count - 1] : -1;
}

std::optional<std::string> DataManager::GetBuidingPrestigeCashString(int cashType, int buiding) const {
    if (buiding < 0 || buiding >= kBuildingCount) return std::nullopt;
    const int count = PrestigeColumn(cashType, buiding);
    if (count >= kMaxPrestige) return std::nullopt;
    const float factor = 1.0f - BlueResearchPercentage(kPrestigePriceResearchItem) / 100.0f;
    return (BigNum(noramlPrestigeCashStrings[buiding][count]) * factor).GetStringForShow();
}

bool DataManager::IsPrestigeCoinsAdded(int cashType, int buiding, int prestige) const {
    return Prefs().GetInt(PrestigeCoinsKey(cashType, buiding, prestige), 0) != 0;
}

// Only ever sets the mark; nothing here clears it, so repeating the call has no further effect.
void DataManager::SetPrestigeCoinsAdded(int cashType, int buiding, int prestige) {
    Prefs().SetInt(PrestigeCoinsKey(cashType, buiding, prestige), 1);
}

// Cash type 1, building 2 and count 3 give "1_2_3". Barrier statuses and timers are stored under
// this suffix, so raising the prestige count makes them start afresh under new keys while the old
// entries stay in the store.
std::string DataManager::GetPrefsAddString() const {
    const int cashType = GetCurrentCashType();
    const int buiding = GetCurrentBuilding();
    return std::to_string(cashType) + "_" + std::to_string(buiding) + "_" +
           std::to_string(GetBuidingPrestige(cashType, buiding));
}

// --- barriers --------------------------------------------------------------------------------

bool DataManager::IsBarrier(int index, std::string_view caller) {
    if (index >= 0 && index < kBarrierCount) return true;
    engine::Log::Warning(std::string(caller) + ": there is no barrier " + std::to_string(index));
    return false;
}

int DataManager::GetBarrierStatus(int index) const {
    if (!IsBarrier(index, "GetBarrierStatus")) return 0;
    // The key text, with its spelling and plus sign, must match the one in SetBarrierStatus and in
    // existing saves.
    return Prefs().GetInt("barrier_tatus+" + GetPrefsAddString() + "_" + std::to_string(index), 0);
}

void DataManager::SetBarrierStatus(int index, int status) {
    if (!IsBarrier(index, "SetBarrierStatus")) return;
    Prefs().SetInt("barrier_tatus+" + GetPrefsAddString() + "_" + std::to_string(index), status);
}

// The index follows the suffix without a separator: barrier 2 of mall 0_0 at count 1 uses
// "s_unblock_time_0_0_12". The start moment and the length are kept as two entries, and the end is
// always computed from them.
std::string DataManager::UnblockStartKey(int index) const {
    return "s_unblock_time_" + GetPrefsAddString() + std::to_string(index);
}

std::string DataManager::UnblockLengthKey(int index) const {
    return "t_unblock_time_" + GetPrefsAddString() + std::to_string(index);
}

float DataManager::GetUnblockTotalTime(int index) const {
    if (!IsBarrier(index, "GetUnblockTotalTime")) return 0;
    // Hours become seconds, less the research bonus: barrier 1 waits 6 hours, so a 25 percent
    // bonus gives 6 * 3600 * 0.75 = 16200 seconds.
    return barrierWaitTime[index] * 3600 * (1 - BlueResearchPercentage(kUnblockResearchItem) / 100);
}

// The result is the smaller of the time to the end and the full length. With a start at 10:00, a
// length of one hour and the clock turned back to 08:00, the end is three hours off but one hour
// is returned. A negative stored length counts as 0 in that limit.
float DataManager::GetUnblockLeftTime(int index) const {
    if (!IsBarrier(index, "GetUnblockLeftTime")) return 0;
    const Ticks length = TickPrefs::Get(UnblockLengthKey(index));
    const Ticks end = TimerEnd(TickPrefs::Get(UnblockStartKey(index)), length);
    const Ticks now = GameClock::Now().ticks();
    if (end <= now) return 0.0f;
    // A clock set back before the start must not leave more than the wait that was paid for.
    return static_cast<float>(engine::TicksToSeconds(std::min(end - now, std::max<Ticks>(length, 0))));
}

void DataManager::StartUnblockTime(int index) {
    if (!IsBarrier(index, "StartUnblockTime")) return;
    const float reduction = BlueResearchPercentage(kUnblockResearchItem) / 100.0f;
    engine::Log::Debug("Barrier wait research reduction: " + std::to_string(reduction));
    const float waitHours = barrierWaitTime[index] * (1.0f - reduction);
    const Ticks wait = engine::SecondsToTicks(static_cast<double>(waitHours) * 3600.0);
    const std::string startKey = UnblockStartKey(index);
    const std::string lengthKey = UnblockLengthKey(index);
    // This test must come before the start is rewritten, because a fresh start combined with an
    // old length would look like a running wait. A running wait keeps its start and grows in
    // length: one hour with 20 minutes left, extended by another hour, has 80 minutes left.
    if (GetUnblockLeftTime(index) > 0) {
        TickPrefs::Set(lengthKey, TimerEnd(TickPrefs::Get(lengthKey), wait));
        return;
    }
    // Replaces both entries, so nothing of an earlier, finished wait carries over into the new
    // one.
    TickPrefs::Set(startKey, GameClock::Now().ticks());
    TickPrefs::Set(lengthKey, wait);
}

// A reply for a wait that never started leaves it unstarted rather than storing a start
// before the calendar's first day.
void DataManager::SubtractUnblockTime30m(int index) {
    if (!IsBarrier(index, "SubtractUnblockTime30m")) return;
    const std::string startKey = UnblockStartKey(index);
    const Ticks start = TickPrefs::Get(startKey);
    if (start <= 0) {
        engine::Log::Info("Barrier " + std::to_string(index) + " is not waiting; nothing to shorten");
        return;
    }
    // Moving the start back by 30 minutes moves the computed end by the same amount, and the
    // stored length stays as it was. With less than 30 minutes left the end falls into the past
    // and the remaining time reads 0.
    TickPrefs::Set(startKey, start - kVideoShortening);
}

void DataManager::SubtractAllUnblockTime(int index) {
    if (!IsBarrier(index, "SubtractAllUnblockTime")) return;
    const std::string startKey = UnblockStartKey(index);
    const Ticks start = TickPrefs::Get(startKey);
    if (start <= 0) {
        engine::Log::Info("Barrier " + std::to_string(index) + " is not waiting; nothing to end");
        return;
    }
    // The remaining time has to be read before the start moves. With 90 seconds left the start
    // goes back 91 seconds; the extra second also absorbs the rounding of the float value.
    const double left = GetUnblockLeftTime(index);
    TickPrefs::Set(startKey, start - engine::SecondsToTicks(left + 1.0));
}

// --- stored income ---------------------------------------------------------------------------

BigNum DataManager::GetIdleCash(int cashType, int buiding) const {
    const std::string key = IdleCashKey(cashType, buiding);
    return BigNum::Parse(Prefs().GetString(key, "0"), key);
}

// Replaces the stored amount without any range check and raises no event, unlike ChangeCash.
void DataManager::SetIdleCash(int cashType, int buiding, const BigNum& idleCash) {
    Prefs().SetString(IdleCashKey(cashType, buiding), idleCash.GetString());
}

// Derived from the idle income on each call, so there is no second entry to keep in step: 2K
// stored gives 20K.
BigNum DataManager::GetOutputCash(int cashType, int buiding) const { return GetIdleCash(cashType, buiding) * 10.0f; }
