#pragma once
#include "game/mall/simulation/CashText.h"

// The balance of one cash type, set by the template.
class CashTextType : public CashText {
public:
    CashTextType(engine::Text* label, int type) : CashText(label), cashType(type) {}
    int cashType;

protected:
    int CashType() const override { return cashType; }
};
