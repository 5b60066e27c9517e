#pragma once

namespace engine {
class GameObject;
}
class GameUIController;

// The shop's widgets on the mall screen's HUD: the starter-pack button, the left column (the
// holiday offer and the prestige button), the first-purchase button and the next-purchase
// badge.
class ShopHud {
public:
    static void AddTo(engine::GameObject* hud, GameUIController* screen);
    // The widgets that follow the open floors look again when a floor opens.
    static void OnFloorOpened(int floorIndex);
};
