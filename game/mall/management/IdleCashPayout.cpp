/*
 * Turns a mall's kept time away into cash in its wallet. AwayIncome holds the kept interval,
 * ShownAmount prices it as text, and Pay reads that text back, so the wallet receives the rounded
 * figure the player saw. Every payment goes through Pay, which ends the interval, and a second
 * call then finds nothing kept.
 */
#include "game/mall/management/IdleCashPayout.h"

#include "game/app/DataManager.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/AwayIncome.h"

float IdleCashPayout::KeptSeconds(int cashType, int building) { return AwayIncome::PendingSeconds(cashType, building); }

std::string IdleCashPayout::ShownAmount(int cashType, int building) {
    const float seconds = KeptSeconds(cashType, building);
    if (seconds <= 0) return "0";
    const BigNum rate = AwayIncome::PendingRate(cashType, building);
    return WareHouseBoosters::GetIdleCashByTime(seconds, cashType, building, rate).GetString();
}

bool IdleCashPayout::Pay(int cashType, int building, const std::string& shown, float factor) {
    if (KeptSeconds(cashType, building) <= 0) return false;
    // Text that does not parse counts as 0: the wallet is left alone, but the interval still ends
    // and the result is true.
    const BigNum amount = BigNum::TryParse(shown).value_or(BigNum(0.0f)) * factor;
    if (amount > BigNum(0.0f)) DataManager::Instance().ChangeCash(cashType, amount);
    AwayIncome::Paid(cashType, building);
    return true;
}

bool IdleCashPayout::PayKept(int cashType, int building, float factor) {
    return Pay(cashType, building, ShownAmount(cashType, building), factor);
}
