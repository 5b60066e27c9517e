/*
 * Keeps one counter per item in the preference store: Request raises it, Spend and Withdraw lower
 * it. Request and Withdraw commit at once, while Spend leaves the commit to its caller.
 */
#include "game/app/PurchaseLedger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

void PurchaseLedger::Request(int item) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    // Requests add up: asking for item 3 twice stores 2 under purchase_pending_3, which then
    // covers two reports.
    prefs.SetInt(Key(item), Pending(item) + 1);
    prefs.CommitNow();
}

bool PurchaseLedger::Spend(int item) {
    const int pending = Pending(item);
    if (pending <= 0) return false;
    engine::Prefs::Get().SetInt(Key(item), pending - 1);
    return true;
}

void PurchaseLedger::Withdraw(int item) {
    if (!Spend(item)) {
        engine::Log::Warning("Purchase of item " + std::to_string(item) +
                             " called off without a pending request; nothing withdrawn");
        return;
    }
    engine::Prefs::Get().CommitNow();
    engine::Log::Info("Purchase of item " + std::to_string(item) + " called off; its request is withdrawn");
}

// A missing key reads as 0 and a negative stored value is raised to 0, so the next Request starts
// again from 1.
int PurchaseLedger::Pending(int item) { return std::max(0, engine::Prefs::Get().GetInt(Key(item), 0)); }

std::string PurchaseLedger::Key(int item) { return kKeyPrefix + std::to_string(item); }
