/*
 * Moves malls through their stored statuses and opens island rows for cash. Settle adjusts
 * statuses to the balance and to the selected tile, Select answers a tap, and Unlock charges the
 * price before it opens the mall and raises the ones after it. Nothing is cached, so each step
 * reads the preferences afresh. The methods that take a map index work at prestige 0.
 */
#include "game/mall/simulation/DuildingDataManager.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"

namespace {

// With five buildings to a row, index 7 gives cash type 1 and building 2.
int CashTypeOf(int index) { return index / DuildingDataManager::kBuildings; }
int BuildingOf(int index) { return index % DuildingDataManager::kBuildings; }

} // namespace

std::string DuildingDataManager::StatusKey(int cashtype, int building, int prestige) {
    return "building_status_" + std::to_string(cashtype) + "_" + std::to_string(building) + "_" +
           std::to_string(prestige);
}

BuildingStatus DuildingDataManager::GetDuildingStatus(int cashtype, int building, int prestige) {
    const int value = engine::Prefs::Get().GetInt(StatusKey(cashtype, building, prestige), 0);
    // The stored integer is checked before the cast, so a value outside the enum never reaches the
    // switches and comparisons. The preference itself is left as it is.
    if (value < 0 || value > static_cast<int>(BuildingStatus::enter)) {
        engine::Log::Warning("Mall " + StatusKey(cashtype, building, prestige) + " holds status " +
                             std::to_string(value) + "; read as locked");
        return BuildingStatus::locked;
    }
    return static_cast<BuildingStatus>(value);
}

void DuildingDataManager::SetDuildingStatus(int cashtype, int building, int prestige, BuildingStatus status) {
    engine::Prefs::Get().SetInt(StatusKey(cashtype, building, prestige), static_cast<int>(status));
}

BigNum DuildingDataManager::GetDuildingOpenCash(int cashtype, int building, int) {
    const int index = cashtype * kBuildings + building;
    if (!IsMall(index)) return BigNum(0.0f);
    return BigNum(normalBuildingOpenCashes[static_cast<size_t>(index)]);
}

// Both statuses are written without reading the stored ones, so a call during a running game would
// put these two malls back to their starting state.
void DuildingDataManager::Init() {
    SetDuildingStatus(0, 0, 0, BuildingStatus::can_enter);
    SetDuildingStatus(0, 1, 0, BuildingStatus::no_enough_cash);
}

bool DuildingDataManager::IsMall(int index) { return index >= 0 && index < kMalls; }

BuildingStatus DuildingDataManager::StatusOf(int index) {
    return IsMall(index) ? GetDuildingStatus(CashTypeOf(index), BuildingOf(index), 0) : BuildingStatus::locked;
}

// Raise only lifts a status, so a mall already further along keeps its place. Indices past the
// last mall are ignored, which lets Unlock(14) ask for 15 and 16 without a check of its own.
void DuildingDataManager::Raise(int index, BuildingStatus status) {
    if (IsMall(index) && StatusOf(index) < status) SetDuildingStatus(CashTypeOf(index), BuildingOf(index), 0, status);
}

void DuildingDataManager::Settle(int selected) {
    for (int i = 0; i < kMalls; ++i) {
        const int t = CashTypeOf(i), b = BuildingOf(i);
        switch (StatusOf(i)) {
        case BuildingStatus::no_enough_cash:
            // The comparison is strict: a balance equal to the price leaves the mall at
            // no_enough_cash.
            if (DataManager::Instance().GetCash(t) > GetDuildingOpenCash(t, b, 0))
                SetDuildingStatus(t, b, 0, BuildingStatus::can_unlock);
            break;
        case BuildingStatus::unlocked:
            if (i != selected) SetDuildingStatus(t, b, 0, BuildingStatus::can_unlock);
            break;
        case BuildingStatus::enter:
            if (i != selected) SetDuildingStatus(t, b, 0, BuildingStatus::can_enter);
            break;
        default: break;
        }
    }
}

BuildingStatus DuildingDataManager::Select(int index) {
    if (!IsMall(index)) return BuildingStatus::locked;
    const int t = CashTypeOf(index), b = BuildingOf(index);
    const BuildingStatus now = StatusOf(index);
    // The tests below read now and not next, so one tap moves one step; testing next would turn
    // can_enter into enter and straight back again.
    BuildingStatus next = now;
    if (now == BuildingStatus::can_unlock) next = BuildingStatus::unlocked;
    if (now == BuildingStatus::can_enter) next = BuildingStatus::enter;
    if (now == BuildingStatus::enter) next = BuildingStatus::can_enter;
    if (next != now) SetDuildingStatus(t, b, 0, next);
    return next;
}

bool DuildingDataManager::Unlock(int index) {
    const BuildingStatus now = StatusOf(index);
    if (now != BuildingStatus::can_unlock && now != BuildingStatus::unlocked) return false;
    const int t = CashTypeOf(index), b = BuildingOf(index);
    if (!IsIslandOpen(t)) return false;
    // The charge comes after all other checks and before any status is written, so a refused
    // payment leaves the malls untouched.
    if (!DataManager::Instance().ChangeCash(t, BigNum(0.0f) - GetDuildingOpenCash(t, b, 0))) return false;
    SetDuildingStatus(t, b, 0, BuildingStatus::can_enter);
    // Unlock(4) ends row 0: mall 5, priced "0", becomes can_enter and mall 6 becomes
    // no_enough_cash. Mall 5 still cannot be entered until its island is open, as CanEnter checks
    // both.
    if (b == kBuildings - 1) {
        Raise(index + 1, BuildingStatus::can_enter);
        Raise(index + 2, BuildingStatus::no_enough_cash);
    } else {
        Raise(index + 1, BuildingStatus::no_enough_cash);
    }
    return true;
}

bool DuildingDataManager::CanEnter(int index) { return IsOwned(index) && IsIslandOpen(CashTypeOf(index)); }

std::string DuildingDataManager::IslandKey(int rowCashType) { return "big_locked" + std::to_string(rowCashType); }

bool DuildingDataManager::IsIslandOpen(int rowCashType) {
    return rowCashType <= 0 || engine::Prefs::Get().GetInt(IslandKey(rowCashType), 0) == 1;
}

bool DuildingDataManager::BuyIsland(int rowCashType) {
    if (rowCashType <= 0 || rowCashType >= static_cast<int>(islandOpenCashes.size()) || IsIslandOpen(rowCashType)) return false;
    // BuyIsland(1) needs mall 4 and pays in cash type 0; BuyIsland(2) needs mall 9 and pays in
    // cash type 1.
    const int payer = rowCashType - 1;
    if (!IsOwned(payer * kBuildings + kBuildings - 1)) return false;
    const BigNum price(islandOpenCashes[static_cast<size_t>(rowCashType)]);
    if (!DataManager::Instance().ChangeCash(payer, BigNum(0.0f) - price)) return false;
    engine::Prefs::Get().SetInt(IslandKey(rowCashType), 1);
    return true;
}
