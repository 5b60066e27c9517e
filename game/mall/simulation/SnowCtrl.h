#pragma once
#include "game/mall/simulation/CashTypeShown.h"

// Snow on the ice malls' tower.
class SnowCtrl : public CashTypeShown {
public:
    SnowCtrl() : CashTypeShown(1) {}
};
