#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/mall/management/ManagerDepartment.h"
#include "game/mall/simulation/ManagerRoster.h"

// One department's roster of the current mall behind one set of names, so the manager panels
// and cards serve the store floors, the elevator and the warehouse alike.
class DepartmentRoster {
public:
    explicit DepartmentRoster(ManagerDepartment department) : m_department(department) {}

    ManagerDepartment Department() const { return m_department; }
    ManagerRoster& Roster() const;
    const ManagerRoster::Kind& Kind() const;
    int TypeCount() const { return Kind().typeCount; }
    // The manager on the station at pos, or none.
    ManagerRoster::Manager Assigned(int pos) const;
    int UnassignedCount() const { return static_cast<int>(Roster().Unused().size()); }
    int HireCounter() const;
    ManagerRoster::Manager Hire(int pos, const std::string& cash) const;
    bool Assign(const BoostManager& bm, int pos) const;
    bool Unassign(const BoostManager& bm) const;
    // False when bm is not one of the unassigned managers.
    bool Sell(const BoostManager& bm) const;
    // The panels' lists: all unassigned managers first, then those of each type.
    std::vector<const ManagerRoster::List*> Lists() const;
    // This very record is one of the roster's unassigned managers.
    bool HoldsUnassigned(const ManagerRoster::Manager& bm) const;

private:
    ManagerDepartment m_department;
};
