/*
 * Builds one shelf's slots and keeps them in step with the garden's progress. The index picks the
 * shelf type, the type picks one of three group prefabs, and the group's slots then receive their
 * shelf and slot numbers. Refreshing creates the group if needed, sets the lock and passes on to
 * the slots.
 */
#include "game/farm/ShelfController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

void ShelfController::SetIndex(int value) {
    index = value;
    CreateItems();
    RefreshContent();
}

GameObject* ShelfController::CreateGroup(const char* path, float y) {
    GameObject* group = Resources::Instantiate(path, gameObject());
    if (!group) return nullptr;
    group->SetSiblingIndex(1);
    group->transform().SetLocalPosition({0, y, 0});
    group->transform().SetLocalScale(1);
    return group;
}

void ShelfController::CreateItems() {
    // One group per shelf: once any of the three is set, later calls change nothing, so refreshes
    // may call this freely.
    if (flowers.Get() || animals4.Get() || animals5.Get()) return;
    shelfType = ShelvesModel::GetShelfType(index);
    GameObject* group = nullptr;
    switch (shelfType) {
    case ShelfType::animal5:
        group = CreateGroup("Prefabs/Animals5", kAnimalGroupY);
        if (group) animals5 = Ref<Animals5>(group->GetComponent<Animals5>());
        break;
    case ShelfType::animal4:
        group = CreateGroup("Prefabs/Animals4", kAnimalGroupY);
        if (group) animals4 = Ref<Animals4>(group->GetComponent<Animals4>());
        break;
    case ShelfType::flower:
        group = CreateGroup("Prefabs/Flowers", 0);
        if (group) flowers = Ref<Flowers>(group->GetComponent<Flowers>());
        break;
    }
    if (!group) {
        Log::Warning("ShelfController: no slot group for shelf " + std::to_string(index));
        return;
    }
    int slot = 0;
    for (GardenSlot* s : Slots()) {
        // Numbered first, because CreatContent chooses the artwork from the shelf and slot
        // numbers.
        s->SetIndex(index, slot++);
        if (auto* flower = dynamic_cast<FlowerItem*>(s)) flower->CreatContent();
        if (auto* animal = dynamic_cast<ShelfItem*>(s)) animal->CreatContent();
    }
}

// CreateItems sets only one of the three groups, so this yields that group's slots in order,
// skipping empty references.
std::vector<GardenSlot*> ShelfController::Slots() const {
    std::vector<GardenSlot*> out;
    const auto collect = [&out](const auto& items) {
        for (const auto& ref : items)
            if (auto* item = ref.Get()) out.push_back(item);
    };
    if (const Flowers* f = flowers.Get()) collect(f->flowerItems);
    if (const Animals4* a = animals4.Get()) collect(a->Animal4Items);
    if (const Animals5* a = animals5.Get()) collect(a->Animal5Items);
    return out;
}

void ShelfController::RefreshContent() {
    CreateItems();
    // With current shelf 2, shelves 0 to 2 are open and 3 is locked; a locked shelf's slots are
    // not refreshed.
    const bool locked = index > ShelvesModel::Instance().curShelfIndex;
    if (GameObject* lock = objLock.Get()) lock->SetActive(locked);
    if (GameObject* ground = objBottom.Get()) ground->SetActive(index == 0);
    if (locked) return;
    for (GardenSlot* s : Slots()) s->RefreshContent();
}

// Null when the growing slot is on another shelf.
GameObject* ShelfController::GetPointsAddPos() const {
    GameObject* at = nullptr;
    for (GardenSlot* s : Slots())
        if (s->IsCurrentItem()) at = s->GetPointsAddPos();
    return at;
}
