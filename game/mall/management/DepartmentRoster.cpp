/*
 * Forwards each request to the manager model of one department. Store floors go to
 * StoreManagerModel, whose methods have names of their own, while elevator and warehouse share the
 * StationManagerRoster interface and are told apart in Station. The model is fetched anew on each
 * call, so the object itself holds nothing but the department. Lists and HoldsUnassigned need no
 * such split, because they work on the common ManagerRoster.
 */
#include "game/mall/management/DepartmentRoster.h"

#include <algorithm>

#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {
// Any department but the elevator yields the warehouse, the floor included, so callers must test
// IsFloor first.
StationManagerRoster& Station(ManagerDepartment d) {
    if (d == ManagerDepartment::elevator) return ElevatorManagerModel::Instance();
    return WarehouseManagerModel::Instance();
}
bool IsFloor(ManagerDepartment d) { return d == ManagerDepartment::floor; }
} // namespace

ManagerRoster& DepartmentRoster::Roster() const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance();
    return Station(m_department);
}

// Reads the static description of each model class, so asking for the type count fetches no
// instance.
const ManagerRoster::Kind& DepartmentRoster::Kind() const {
    if (IsFloor(m_department)) return StoreManagerModel::kKind;
    if (m_department == ManagerDepartment::elevator) return ElevatorManagerModel::kKind;
    return WarehouseManagerModel::kKind;
}

ManagerRoster::Manager DepartmentRoster::Assigned(int pos) const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().GetStoreManager(pos);
    return Station(m_department).GetManager(pos);
}

int DepartmentRoster::HireCounter() const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().GetCurrentStoreManagerIndex();
    return Station(m_department).GetCurrentManagerIndex();
}

ManagerRoster::Manager DepartmentRoster::Hire(int pos, const std::string& cash) const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().NewStoreManager(pos, cash);
    return Station(m_department).NewManager(pos, cash);
}

bool DepartmentRoster::Assign(const BoostManager& bm, int pos) const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().StoreMangagerAssign(bm, pos);
    return Station(m_department).MangagerAssign(bm, pos);
}

bool DepartmentRoster::Unassign(const BoostManager& bm) const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().StoreMangagerUnassign(bm);
    return Station(m_department).MangagerUnassign(bm);
}

bool DepartmentRoster::Sell(const BoostManager& bm) const {
    if (IsFloor(m_department)) return StoreManagerModel::Instance().StoreMannagerSell(bm);
    return Station(m_department).MannagerSell(bm);
}

// The pointers lead into the roster's own lists and must not outlive it. Unassigned managers are
// at index 0, so type t is found at index t + 1.
std::vector<const ManagerRoster::List*> DepartmentRoster::Lists() const {
    const ManagerRoster& roster = Roster();
    std::vector<const ManagerRoster::List*> lists{&roster.Unused()};
    for (int t = 0; t < TypeCount(); ++t) lists.push_back(&roster.TypeView(t));
    return lists;
}

// The leading test makes an empty manager answer false whatever the list holds.
bool DepartmentRoster::HoldsUnassigned(const ManagerRoster::Manager& bm) const {
    const ManagerRoster::List& unused = Roster().Unused();
    return bm && std::find(unused.begin(), unused.end(), bm) != unused.end();
}
