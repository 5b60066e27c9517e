#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// The templates of the card side's chests: the chest opening panel, the two chest information
// panels, the gems treasure box, the map's star-chest and level-chest widgets with their
// effects, the flying coin, and the ladder's panel and map entry.
class ChestTemplates {
public:
    static void Register();
    // The map's chest widgets and the ladder's entry, with the anchor where the chests' coins
    // land; the star chest's object, where the map's stars fly to.
    static engine::GameObject* AddMapWidgets(engine::GameObject* parent, engine::Vec2 starChestPos);
};
