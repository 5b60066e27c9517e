#pragma once
#include "game/app/BaseSingleton.h"

// The player's lives. So far only the game clock's second tick reaches it; the lives rules
// themselves (regeneration, grants, unlimited time) are not kept here yet.
class LivesModel : public BaseSingleton<LivesModel> {
public:
    // One second of the regeneration countdown.
    void TimePassOneSeconds() {}
};
