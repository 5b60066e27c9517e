#pragma once
#include "game/app/PanelSingleton.h"

// The premium delivery's purchase panel.
class UIPremiumDelibery : public PanelSingleton<UIPremiumDelibery> {
public:
    void OnButtonBuyTaped();
};
