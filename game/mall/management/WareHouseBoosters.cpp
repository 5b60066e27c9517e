#include "game/mall/management/WareHouseBoosters.h"

#include "game/app/DataManager.h"
#include "game/mall/management/BoostIncome.h"

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building) {
    return GetIdleCashByTime(timePassed, cashType, building, DataManager::Instance().GetIdleCash(cashType, building));
}

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building, const BigNum& rate) {
    return BoostIncome::Earned(rate, timePassed, BoostIncome::Now(cashType, building));
}
