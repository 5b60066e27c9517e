/*
 * Writes DataManager's blue gem count into the text once on waking, since the action reports only
 * later changes, and again whenever that action fires. Without a text nothing is written.
 */
#include "game/farm/ItemBlueGems.h"

#include <string>

#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void ItemBlueGems::Awake() {
    RefreshContent();
    DataManager::Instance().actionBlueGemsChange.Add(this, [this] { RefreshContent(); });
}

void ItemBlueGems::RefreshContent() {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(DataManager::Instance().GetBlueGemsCount()));
}

void ItemBlueGems::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}
