/*
 * Compares cash types once, at Start, to show or hide its object.
 */
#include "game/mall/simulation/CashTypeShown.h"

#include "game/app/DataManager.h"

void CashTypeShown::Start() { gameObject()->SetActive(DataManager::Instance().GetCurrentCashType() == m_cashType); }
