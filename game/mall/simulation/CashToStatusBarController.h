#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

// A porter's pay-in label: the amount rises from the porter and is paid into the wallet 1.8 s
// later, multiplied by the income multiplier in force when it started.
class CashToStatusBarController : public engine::Component {
public:
    static constexpr float kPayDelay = 1.8f;

    engine::Ref<engine::Animator> animatorCashToStatusBar;
    engine::Ref<engine::Text> textCash;

    void Init();
    void ShowAnimation(const BigNum& cashToAdd);
    // What a load pays with an income multiplier (never less than the load).
    static BigNum Payment(const BigNum& cashToAdd, float multiplier);

private:
    engine::Coroutine PayIn(BigNum amount);
    void SetStatus(int status);
};
