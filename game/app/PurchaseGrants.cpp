/*
 * Turns the host's purchase report into a grant, in a fixed order: look up the row, use up a
 * pending request, close the offer, pay, and save. Both refusals come before anything is changed,
 * so a rejected report leaves no trace but a warning.
 */
#include "game/app/PurchaseGrants.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/PurchaseCatalogue.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/UIManager.h"
#include "game/shop/NextPurchase.h"

namespace {

void CloseIfShowing(UIPanelType kind) {
    UIManager& panels = UIManager::Instance();
    if (UIBasePanel* panel = panels.GetPanel(kind); UIManager::IsShowing(panel)) panels.ClosePanel(panel);
}

} // namespace

void PurchaseGrants::Grant(int item) {
    const PurchaseCatalogue::Entry* entry = PurchaseCatalogue::Find(item);
    if (!entry) {
        engine::Log::Warning("Purchase report for item " + std::to_string(item) + ", which is not sold; nothing granted");
        return;
    }
    // Spend lowers the stored count without committing it; the commit at the end of this function
    // covers that change together with the grants.
    if (!PurchaseLedger::Spend(item)) {
        engine::Log::Warning("Purchase report for item " + std::to_string(item) + " (" + std::string(entry->name) +
                             ") without a pending request; nothing granted");
        return;
    }
    if (entry->offerPanel) CloseIfShowing(*entry->offerPanel);
    if (entry->beforeBonus) entry->beforeBonus(item);
    // Reached by every accepted item, even one with no grant of its own such as remove_ads, so
    // that purchase also sets the next-purchase mark.
    if (!NextPurchase::HasBought()) NextPurchase::SetBought();
    if (entry->confirms) UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
    if (entry->afterBonus) entry->afterBonus(item);
    engine::Prefs::Get().CommitNow();
}
