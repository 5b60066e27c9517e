/*
 * Keeps the inventory button and its dot current while the view is enabled, and opens the
 * inventory on a tap.
 */
#include "game/cardgame/progression/InventoryItem.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/UIInventory.h"

// Read each time the home view shows, so a level opened meanwhile shows the button.
void InventoryItem::OnEnable() {
    ShowTips(UIInventory::AnyNewAdded());
    if (engine::GameObject* b = button.Get())
        b->SetActive(LevelDataManager::Instance().OpenLevelsCount() > kShownAboveOpenLevels);
    // Catches boosters received while the view is showing; those that arrive while it is disabled
    // are found by AnyNewAdded at the next enable.
    received = BoosterModel::Instance().actionAddCountOrTime.Subscribe([this] { ShowTips(true); });
}

// Dropping the subscription keeps a disabled button from being called.
void InventoryItem::OnDisable() { received.Reset(); }

void InventoryItem::ShowTips(bool on) {
    if (engine::GameObject* tips = objTips.Get()) tips->SetActive(on);
}

void InventoryItem::OnButtonInventoryTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIInventory);
    ShowTips(false);
}
