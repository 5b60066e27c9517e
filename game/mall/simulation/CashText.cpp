/*
 * Writes a balance into its label at Start and on each cash change event.
 */
#include "game/mall/simulation/CashText.h"

#include "engine/ui/Text.h"
#include "game/app/DataManager.h"

void CashText::Start() {
    DataManager::Instance().cashChangeAction.Add(this, [this] { Refresh(); });
    Refresh();
}

// Virtual so that CashTextType can fix the type.
int CashText::CashType() const { return DataManager::Instance().GetCurrentCashType(); }

void CashText::Refresh() {
    if (text) text->SetText(DataManager::Instance().GetCash(CashType()).GetStringForShow());
}
