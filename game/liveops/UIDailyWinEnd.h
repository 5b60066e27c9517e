#pragma once
#include "game/app/PanelSingleton.h"

// The notice after a won level that a sticker waits on the home map.
class UIDailyWinEnd : public PanelSingleton<UIDailyWinEnd> {
public:
    void OnEnter() override;
};
