/*
 * Works out the current piggy's state from two stored numbers, the gem count and the piggy index,
 * together with the open-level count. Changes go through the setters, which store the value and
 * refresh the in-memory copy; AddGems and SetPiggyBought then notify listeners, while calling a
 * setter directly does not.
 */
#include "game/shop/PiggyBankModel.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/ViewFinishController.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
const bool kRegistered = (SingletonRegistry::Add([] { PiggyBankModel::ResetConfig(); }), true);
} // namespace

// Restores the settings the server may have replaced; stored gems and the piggy index are not
// touched.
void PiggyBankModel::ResetConfig() {
    maxGems = 1000;
    minBuyGems = 500;
    openLevels = {6, 10, 15, 80, 130, 152};
}

std::string PiggyBankModel::NewKey(int index) { return kNewKey + std::to_string(index); }

int PiggyBankModel::CurrentGems() const { return currentGems = Prefs().GetInt(kGemsKey, 0); }

void PiggyBankModel::SetCurrentGems(int gems) {
    // Limits only the upper end; a negative count is stored as it is, and GetStatus reports it as
    // NotReady.
    currentGems = std::min(gems, maxGems);
    Prefs().SetInt(kGemsKey, currentGems);
}

int PiggyBankModel::PiggyIndex() const { return piggyIndex = Prefs().GetInt(kIndexKey, 0); }

void PiggyBankModel::SetPiggyIndex(int index) {
    piggyIndex = index;
    Prefs().SetInt(kIndexKey, index);
}

PiggyStatus PiggyBankModel::GetStatus() const {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    const int index = PiggyIndex();
    const int gems = CurrentGems();
    // After the last piggy is bought the index equals the list's size, which ends the row.
    if (index < 0 || index >= static_cast<int>(openLevels.size())) return PiggyStatus::NotReady;
    // The count must exceed the entry: with 6 for the first piggy, it appears at 7 open levels.
    if (openLevels[static_cast<size_t>(index)] >= open) return PiggyStatus::NotReady;
    if (gems == maxGems) return PiggyStatus::Full;
    // Exactly 500 gems is not enough; 501 is.
    if (gems > minBuyGems) return PiggyStatus::ReadyToBuy;
    if (gems > 0) return PiggyStatus::CanNotBuy;
    if (gems < 0) return PiggyStatus::NotReady;
    // An empty piggy counts as new until SetNewReaded stores its flag.
    return Prefs().GetInt(NewKey(index), 0) == 1 ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}

// From 480, adding 80 gives 560 and queues the panel, as the threshold of 500 is crossed. From
// 980, the same 80 is capped at 1000 and queues it as full.
bool PiggyBankModel::AddGems(int gems) {
    const int before = CurrentGems();
    if (gems <= 0 || before >= maxGems) return false;
    SetCurrentGems(before + gems);
    changeAction.Invoke();
    const int now = currentGems;
    // Announced when the piggy turns buyable, also from exactly the threshold.
    if (before <= minBuyGems && now > minBuyGems) ViewFinishController::AddWinPanels(UIPanelType::UIPiggyBank);
    if (now >= maxGems) ViewFinishController::AddWinPanels(UIPanelType::UIPiggyBank);
    return true;
}

// Moves on to the next piggy and leaves the stored gem count alone.
void PiggyBankModel::SetPiggyBought() {
    SetPiggyIndex(PiggyIndex() + 1);
    changeAction.Invoke();
}

// The flag belongs to the current index, so call this before SetPiggyBought moves the index on.
void PiggyBankModel::SetNewReaded() { Prefs().SetInt(NewKey(PiggyIndex()), 1); }
