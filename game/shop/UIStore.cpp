#include "game/shop/UIStore.h"

#include "engine/core/Log.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"

void UIStore::NotifyUserHaveBought(InAppPurchaseItem item) {
    const int entry = static_cast<int>(item) - kFirstGemsItem;
    if (entry < 0 || entry >= static_cast<int>(GemsCount.size())) {
        engine::Log::Warning("Gem store has no item " + std::to_string(static_cast<int>(item)) + "; nothing granted");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
    if (const int gems = GemsCount[static_cast<size_t>(entry)]; gems > 0) DataManager::Instance().ChangeGemsCount(gems);
}
