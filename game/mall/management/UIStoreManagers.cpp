/*
 * Reports progress 6 before a hire and finishes the hire guide after payment.
 */
#include "game/mall/management/UIStoreManagers.h"

#include "game/app/SystemPorting.h"
#include "game/mall/simulation/GuideOpenHireManager.h"

void UIStoreManagers::BeforeHire() { SystemPorting::SendProgress(6); }

void UIStoreManagers::AfterHirePaid() { GuideOpenHireManager::SetFinish(); }
