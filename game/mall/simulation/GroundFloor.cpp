/*
 * Puts the current mall's road and ground pictures on their images at start. The mall number is
 * held to 0 to 14: cash type 2 with building 4 gives 14, the last.
 */
#include "game/mall/simulation/GroundFloor.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/app/DataManager.h"

void GroundFloor::Start() {
    const DataManager& data = DataManager::Instance();
    const int mall = std::clamp(data.GetCurrentCashType() * 5 + data.GetCurrentBuilding(), 0, 14);
    if (engine::Image* r = road.Get()) r->SetSprite(RoadSprite(mall));
    if (engine::Image* g = ground.Get()) g->SetSprite(GroundSprite(mall));
}
