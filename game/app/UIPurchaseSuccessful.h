#pragma once
#include "game/app/UIBasePanel.h"

// The plain purchase confirmation; what it shows is its template.
class UIPurchaseSuccessful : public UIBasePanel {
public:
    void OnButtonBuyCoinsTaped(int /*index*/) {}
};
