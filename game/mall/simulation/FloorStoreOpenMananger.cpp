/*
 * Creates the floor views and store stations on demand and caches them in two arrays with one slot
 * per floor. GetStoreController goes through GetFloor, because a store is made as a child of its
 * floor. Build counts the open floors once, then gives those floors stores and refreshes the
 * others. The income sum and the refreshes afterwards walk only the first openLayerCount slots.
 */
#include "game/mall/simulation/FloorStoreOpenMananger.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/app/DataManager.h"
#include "game/app/ObjectPoolManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StoreManagerModel.h"

using engine::GameObject;

namespace {
constexpr float kStoreX = 670.0f;
bool InTower(int i) { return i >= 0 && i < FloorStoreOpenMananger::floorCount; }
} // namespace

GameObject* FloorStoreOpenMananger::TakeFloorView() {
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
        if (GameObject* pooled = pools->GetGameObject(kPoolName)) return pooled;
    }
    // Reached when there is no pool manager or the pool hands out nothing.
    return engine::Resources::Instantiate(kFloorTemplate, gameObject());
}

Floor* FloorStoreOpenMananger::GetFloor(int index) {
    if (!InTower(index)) return nullptr;
    Floor* floor = floorsArray[static_cast<size_t>(index)].Get();
    if (!floor) {
        GameObject* view = TakeFloorView();
        floor = view ? view->GetComponent<Floor>() : nullptr;
        if (!floor) {
            engine::Log::Error("Floor " + std::to_string(index) + ": the template \"Floor\" gives no floor");
            return nullptr;
        }
        // Pooled and newly made views both end up under this object at scale 1, whatever they had
        // before.
        view->SetParent(gameObject());
        view->transform().SetLocalScale(1.0f);
        floorsArray[static_cast<size_t>(index)] = engine::Ref<Floor>(floor);
    }
    // The index is set on cached floors too, so it is in place before a caller refreshes the
    // floor.
    floor->SetIndex(index);
    return floor;
}

StoreController* FloorStoreOpenMananger::GetStoreController(int i) {
    if (!InTower(i)) return nullptr;
    if (StoreController* store = storeControllers[static_cast<size_t>(i)].Get()) return store;
    Floor* floor = GetFloor(i);
    if (!floor) return nullptr;
    GameObject* view = engine::Resources::Instantiate(kStoreTemplate, floor->gameObject());
    StoreController* store = view ? view->GetComponent<StoreController>() : nullptr;
    if (!store) return nullptr;
    store->layer = i;
    view->transform().SetLocalPosition({kStoreX, 0, 0});
    view->SetName("Store");
    // Index 1 puts the store right after the slab, FloorTemplate's first child, and ahead of the
    // boards, open buttons and barrier views.
    view->SetSiblingIndex(1);
    if (auto* picture = view->GetComponent<engine::Image>())
        picture->SetSprite("Images/game/bg" + std::to_string(DataManager::Instance().GetCurrentBuilding()) +
                           "/img_floor" + std::to_string(i + 1));
    // Cached only once fully set up; a failed attempt leaves the slot empty, so the next call
    // tries again.
    storeControllers[static_cast<size_t>(i)] = engine::Ref<StoreController>(store);
    return store;
}

void FloorStoreOpenMananger::Build() {
    if (m_built) return;
    m_built = true;
    openLayerCount = 0;
    DataMangagerStore& stores = DataMangagerStore::Instance();
    // The count is complete before the first view is made, so code reading openLayerCount never
    // sees a partial value. It also relies on open floors being contiguous from 0, which CanOpen
    // keeps: with floors 0 to 3 open the count is 4, floors 0 to 3 get stores and 4 to 29 are
    // refreshed as closed.
    for (int i = 0; i < floorCount; ++i)
        if (stores.IsStoreOpen(i)) ++openLayerCount;
    for (int i = 0; i < floorCount; ++i) {
        if (i < openLayerCount) {
            GetStoreController(i);
        } else if (Floor* floor = GetFloor(i)) {
            floor->RefreshContent();
        }
    }
}

BigNum FloorStoreOpenMananger::GetCurrentExtraction() {
    BigNum sum(0.0f);
    StoreManagerModel& managers = StoreManagerModel::Instance();
    for (int i = 0; i < openLayerCount && i < floorCount; ++i) {
        // Asked first, so a floor without a manager doesn't get a store built just for the sum.
        if (!managers.GetStoreManager(i)) continue;
        if (StoreController* store = GetStoreController(i)) sum = sum + store->GetCurrentExtraction();
    }
    return sum;
}

void FloorStoreOpenMananger::RefreshWorkers() {
    // Reads the cached slots rather than calling GetStoreController, so a refresh can't create
    // views; an empty slot is skipped.
    for (int i = 0; i < openLayerCount && i < floorCount; ++i)
        if (StoreController* store = storeControllers[static_cast<size_t>(i)].Get()) store->RefreshWorkers();
}

void FloorStoreOpenMananger::RefreshStoreUpgradeButton() {
    for (int i = 0; i < openLayerCount && i < floorCount; ++i)
        if (StoreController* store = storeControllers[static_cast<size_t>(i)].Get()) store->RefreshUpgradeArrow();
}
