/*
 * Adds the share to the cash once, however often Pay runs.
 */
#include "game/farm/SeedCoinShare.h"

#include "game/app/DataManager.h"

void SeedCoinShare::Pay() {
    if (m_paid) return;
    m_paid = true;
    DataManager& data = DataManager::Instance();
    data.ChangeCash(data.GetCurrentCashType(), m_amount);
}
