#pragma once
#include "game/app/UIBasePanel.h"

// The free gift's bonus panel; its one action leads to the lucky wheel.
class UIBonus : public UIBasePanel {
public:
    void OnButtonLuckyWheelTaped();
};
