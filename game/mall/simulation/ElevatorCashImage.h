#pragma once
#include <array>

#include "engine/core/Component.h"

// The pile's cash picture, by the current cash type.
class ElevatorCashImage : public engine::Component {
public:
    static constexpr std::array<const char*, 3> spritesCash = {"mall_cash_pile", "mall_cash_pile_ice",
                                                               "mall_cash_pile_fire"};

protected:
    void Start() override;
};
