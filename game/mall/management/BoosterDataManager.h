#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The mall's income boosts. So far only their change event, which the mall's widgets follow
// and the scene clean-up clears; the boosts themselves are not kept here yet.
class BoosterDataManager : public BaseSingleton<BoosterDataManager> {
public:
    engine::Action<> cashChangeAction;

    void CleanUp() { cashChangeAction.Clear(); }
};
