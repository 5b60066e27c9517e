/*
 * Shows a porter's multiplied amount, waits, then pays that same amount into the wallet.
 */
#include "game/mall/simulation/CashToStatusBarController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/mall/management/WareHouseBoosters.h"

void CashToStatusBarController::SetStatus(int status) {
    if (engine::Animator* a = animatorCashToStatusBar.Get()) a->SetInteger("status", status);
}

void CashToStatusBarController::Init() { SetStatus(0); }

BigNum CashToStatusBarController::Payment(const BigNum& cashToAdd, float multiplier) {
    // A multiplier below 1 counts as 1: 0.5 pays the plain load, 3 pays it three times.
    return cashToAdd * std::max(1.0f, multiplier);
}

void CashToStatusBarController::ShowAnimation(const BigNum& cashToAdd) {
    StartCoroutine(PayIn(Payment(cashToAdd, WareHouseBoosters::totalTimes)));
}

// The amount is taken by value because the coroutine still needs it after the caller's temporary
// is gone.
engine::Coroutine CashToStatusBarController::PayIn(BigNum amount) {
    if (engine::Text* t = textCash.Get()) t->SetText(amount.GetString());
    SetStatus(1);
    co_await engine::WaitForSeconds(kPayDelay);
    SetStatus(0);
    DataManager& data = DataManager::Instance();
    data.ChangeCash(data.GetCurrentCashType(), amount);
}
