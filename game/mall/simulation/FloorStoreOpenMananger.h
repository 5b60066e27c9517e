#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/app/MonoSingleton.h"

class Floor;
class StoreController;

// The tower of the current mall: its 30 floor views (taken from the pool "FloorPool"), the
// store station on each open floor, and the count of open floors the other stations read.
class FloorStoreOpenMananger : public MonoSingleton<FloorStoreOpenMananger> {
public:
    static constexpr int floorCount = 30;
    static constexpr const char* kPoolName = "FloorPool";
    static constexpr const char* kFloorTemplate = "Floor";
    static constexpr const char* kStoreTemplate = "UIPanel/Store";

    // Open floors of the current mall: 0 to openLayerCount - 1.
    static inline int openLayerCount = 0;

    Floor* GetFloor(int index);
    StoreController* GetStoreController(int i);
    // The summed output of the open floors that have a store manager.
    BigNum GetCurrentExtraction();
    void RefreshWorkers();
    void RefreshStoreUpgradeButton();
    // Builds the tower from the stored state (done when it starts).
    void Build();

protected:
    void Start() override { Build(); }

private:
    engine::GameObject* TakeFloorView();
    std::array<engine::Ref<Floor>, floorCount> floorsArray;
    std::array<engine::Ref<StoreController>, floorCount> storeControllers;
    bool m_built = false;
};
