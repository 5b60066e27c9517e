#include "game/mall/management/WareHouseBoosters.h"

#include "game/app/DataManager.h"
#include "game/mall/management/UIIdleCashOffer.h"

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building) {
    const BigNum earned = DataManager::Instance().GetIdleCash(cashType, building) * timePassed;
    return UIIdleCashOffer::Is2xIncome() ? earned * 2.0f : earned;
}
