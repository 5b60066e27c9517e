#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

// Twenty cash coins bursting from a pop-up and flying to the mall screen's cash counter. The
// amount is paid before the flight starts: the coins only show it, so closing, switching
// malls or quitting mid-flight loses nothing and pays nothing twice. The flight runs on the
// mall screen object, so it outlives the pop-up, and removes itself after the last landing.
class CashFlyIn : public engine::Component {
public:
    static constexpr int kCoins = 20;
    static constexpr float kInterval = 0.2f;
    // Screen units between the landing points of two neighbouring cash types.
    static constexpr float kCashTypeSpacing = 80;

    // Starts a flight of `sprite` coins from a world point; the landing point is the cash
    // counter moved `landingShift` screen units along x. Nothing without a mall screen.
    static void Start(engine::Vec2 fromWorld, const std::string& sprite, float landingShift);

private:
    engine::Coroutine Fly(engine::Ref<engine::GameObject> target, engine::Vec2 fromWorld, std::string sprite,
                          float landingShift);
};
