/*
 * Gives the bar one handler per button and lets code open the play panel through the map
 * interface.
 */
#pragma once
#include "game/app/BottomViewController.h"
#include "game/app/IMapUIInterface.h"

// The home view's button bar.
class MapUIController : public BottomViewController, public IMapUIInterface {
public:
    void OnButtonSettingTaped();
    void OnButtonMapTaped();
    void OnButtonStoreTaped();
    void OnButtonPlayTaped();
    void ShowUIPlay(int level) override;
};
