/*
 * Binds the shared manager roster to the store floors. The constant kKind describes this kind of
 * manager; it goes to the ManagerRoster constructor and to the static storage calls, so both work
 * from one description. The instance methods forward to the roster under store names, with the
 * floor passed as layer. StoreLevelData::GetTotal reads the walking and working factors through
 * Instance() and multiplies them into the speeds.
 */
#pragma once
#include <optional>
#include <string>

#include "game/app/BaseSingleton.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/ManagerRoster.h"

// The managers of the current mall's store floors.
class StoreManagerModel : public BaseSingleton<StoreManagerModel>, public ManagerRoster {
public:
    // These numbers select the list in TypeView and the factor in BoostFactor, so a changed value
    // changes what both return.
    enum Type { kWalking = 0, kWorking = 1, kUpgradeCost = 2 };
    // Working speed is raised by red research item 4.
    static constexpr Kind kKind = {"store_manager_list_",
                                   "manager_index",
                                   3,
                                   -1,
                                   DataManager::kFloorCount,
                                   {{{350, 550, 750}, {300, 500, 700}, {60, 30, 20}, {0, 0, 0}}},
                                   {kNoResearch, 4, kNoResearch, kNoResearch},
                                   kNoResearch};

    // The roster base is built from kKind before the body runs, so RefreshList already has its
    // description.
    StoreManagerModel() : ManagerRoster(kKind) { RefreshList(); }

    Manager GetStoreManager(int layer) const { return GetManager(layer); }
    Manager NewStoreManager(int layer, const std::string& cash) { return NewManager(layer, cash); }
    // The new player's manager of the first floor.
    bool AddFirstManager() { return HireFirst(0, "10"); }
    bool StoreMangagerAssign(const BoostManager& bm, int layer) { return Assign(bm, layer); }
    bool StoreMangagerUnassign(const BoostManager& bm) { return Unassign(bm); }
    bool StoreMannagerSell(const BoostManager& bm) { return Sell(bm); }
    Manager GetUnuseStoreManager(int index) const { return GetUnuseManager(index); }
    int GetUnuseStoreManagerCount() const { return GetUnuseManagerCount(); }
    int GetCurrentStoreManagerIndex() const { return GetCurrentManagerIndex(); }

    const List& storeBoostManagerUnused() const { return Unused(); }
    const List& storeBoostManagerInUse() const { return InUse(); }
    const List& storeBoostManagerWalking() const { return TypeView(kWalking); }
    const List& storeBoostManagerWorking() const { return TypeView(kWorking); }
    const List& storeBoostManagerUpgradeCost() const { return TypeView(kUpgradeCost); }

    float GetWalkingBoostEffect(int layer) const { return BoostFactor(layer, kWalking); }
    float GetWorkingBoostEffect(int layer) const { return BoostFactor(layer, kWorking); }
    float GetCostBoostEffect(int layer) const { return BoostFactor(layer, kUpgradeCost); }

    // Static, so it needs no instance and passes kKind itself; the result is optional and must be
    // tested before use.
    static std::optional<List> StoreManagerReserialize(std::string_view type) { return Reserialize(kKind, type); }
    static bool ManagerSerialize(const List& managers, std::string_view type) {
        return Serialize(kKind, managers, type);
    }
    // The base name is qualified because this ClearData hides the roster's, which takes the kind.
    static void ClearData() { ManagerRoster::ClearData(kKind); }
};
