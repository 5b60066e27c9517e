/*
 * Picks the roof sprite once at start, clamping the cash type to an index within the three-entry
 * table.
 */
#include "game/mall/simulation/TopCtrl.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/app/DataManager.h"

void TopCtrl::Start() {
    const int type = std::clamp(DataManager::Instance().GetCurrentCashType(), 0, 2);
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(sprites[static_cast<size_t>(type)]);
}
