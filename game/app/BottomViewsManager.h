#pragma once
#include "game/app/BottomViewType.h"
#include "game/app/MonoSingleton.h"

// Owner of the three play views of the game scene, of which exactly one shows.
// Not kept here yet: the views, their creation and the curtain-covered switch.
class BottomViewsManager : public MonoSingleton<BottomViewsManager> {
public:
    // The view now shown.
    BottomViewType currentType = BottomViewType::ViewIdleLumvo;
};
