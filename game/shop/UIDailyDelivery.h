#pragma once
#include "game/app/PanelSingleton.h"

// The daily delivery's purchase panel.
class UIDailyDelivery : public PanelSingleton<UIDailyDelivery> {
public:
    void OnButtonBuyTaped();
};
