/*
 * Shows the coin count and keeps it current through DataManager's change event.
 */
#include "game/app/TopCoinsItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"

void TopCoinsItem::Awake() {
    // The first fill is done by hand, since the event is only listened to afterwards.
    RefreshContent();
    DataManager::Instance().actionCoinsChange.Add(this, [this] { RefreshContent(); });
}

void TopCoinsItem::RefreshContent() {
    if (engine::Text* t = textCoins.Get()) t->SetText(std::to_string(DataManager::Instance().GetCoinsCount()));
}

void TopCoinsItem::OnButtonCoinsTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}
