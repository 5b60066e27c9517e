#pragma once
#include "engine/core/Component.h"

// A decoration shown only in the malls of one cash type: the snow of the ice malls
// (SnowCtrl) and the flames of the fire malls (FireCtrl).
class CashTypeShown : public engine::Component {
public:
    explicit CashTypeShown(int cashType) : m_cashType(cashType) {}

protected:
    void Start() override;

private:
    int m_cashType;
};
