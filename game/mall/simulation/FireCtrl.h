#pragma once
#include "game/mall/simulation/CashTypeShown.h"

// Flames on the fire malls' tower.
class FireCtrl : public CashTypeShown {
public:
    FireCtrl() : CashTypeShown(2) {}
};
