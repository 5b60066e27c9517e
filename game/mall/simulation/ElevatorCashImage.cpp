/*
 * Sets the sprite of its own object's image at start, clamping the cash type to the three
 * pictures.
 */
#include "game/mall/simulation/ElevatorCashImage.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/app/DataManager.h"

void ElevatorCashImage::Start() {
    const int type = std::clamp(DataManager::Instance().GetCurrentCashType(), 0, 2);
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(spritesCash[static_cast<size_t>(type)]);
}
