/*
 * Fixes the shared roster to one post and four effect types, and gives its protected operations
 * public names. Changes go straight to ManagerRoster, which stores them and raises the change
 * event; the effect getters ask BoostFactor with the matching type.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/mall/simulation/ManagerRoster.h"

// The roster of a mall's single-station departments, the elevator and the warehouse: one
// post (position 0) and four effect types.
class StationManagerRoster : public ManagerRoster {
public:
    // These values index the rows of kEffects and the type views, so a new order here needs the
    // same order there.
    enum Type { kWalking = 0, kLoadingSpeed = 1, kLoadingExpansion = 2, kUpgradeCost = 3 };
    // The first three rows grow with rank, while the cost row shrinks: an executive's 20 is a
    // factor of 0.2, a junior's 60 is 0.6.
    static constexpr std::array<std::array<int, 3>, kMaxTypes> kEffects = {
        {{200, 400, 600}, {200, 400, 600}, {300, 500, 700}, {60, 30, 20}}};

    using ManagerRoster::GetCurrentManagerIndex;
    using ManagerRoster::GetManager;
    using ManagerRoster::GetUnuseManager;
    using ManagerRoster::GetUnuseManagerCount;
    using ManagerRoster::NewManager;

    // The new player's manager.
    bool AddFirstManager() { return HireFirst(0, "100"); }
    bool MangagerAssign(const BoostManager& bm, int pos) { return Assign(bm, pos); }
    bool MangagerUnassign(const BoostManager& bm) { return Unassign(bm); }
    bool MannagerSell(const BoostManager& bm) { return Sell(bm); }

    const List& boostManagerUnused() const { return Unused(); }
    const List& boostManagerInUse() const { return InUse(); }
    const List& boostManagerWalking() const { return TypeView(kWalking); }
    const List& boostManagerLoadingSpeed() const { return TypeView(kLoadingSpeed); }
    const List& boostManagerLoadingExpansion() const { return TypeView(kLoadingExpansion); }
    const List& boostManagerUpgradeCost() const { return TypeView(kUpgradeCost); }

    // While no manager boosts with the asked type the result is 1, so callers multiply by it
    // without testing for a manager.
    float GetWalkingBoostEffect(int pos) const { return BoostFactor(pos, kWalking); }
    float GetLoadingSpeedBoostEffect(int pos) const { return BoostFactor(pos, kLoadingSpeed); }
    float GetLoadingExpansionBoostEffect(int pos) const { return BoostFactor(pos, kLoadingExpansion); }
    float GetCostBoostEffect(int pos) const { return BoostFactor(pos, kUpgradeCost); }

protected:
    explicit StationManagerRoster(const Kind& kind) : ManagerRoster(kind) {}
};
