#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/Animals4.h"
#include "game/farm/Animals5.h"
#include "game/farm/Flowers.h"
#include "game/farm/ShelfType.h"

class GardenSlot;

// One garden shelf: its slot group, the lock while it is above the current shelf, and the
// ground under the lowest shelf.
class ShelfController : public engine::Component {
public:
    static constexpr float kAnimalGroupY = -23.0f;

    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objBottom;
    ShelfType shelfType = ShelfType::flower;
    int index = 0;
    engine::Ref<Flowers> flowers;
    engine::Ref<Animals4> animals4;
    engine::Ref<Animals5> animals5;

    int Index() const { return index; }
    void SetIndex(int value);
    // Creates the shelf's slot group the first time only.
    void CreateItems();
    void RefreshContent();
    // The growing slot's landing point when it is on this shelf.
    engine::GameObject* GetPointsAddPos() const;
    std::vector<GardenSlot*> Slots() const;

private:
    engine::GameObject* CreateGroup(const char* path, float y);
};
