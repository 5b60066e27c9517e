/*
 * Writes the lives row's text and opens the lives panel on a tap.
 */
#include "game/cardgame/progression/InventoryHeartItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/LivesModel.h"

void InventoryHeartItem::RefreshContent() {
    engine::Text* t = text.Get();
    if (!t) return;
    const LivesModel& model = LivesModel::Instance();
    // isUnlimited alone picks the format, whatever the model's state: the remaining time, or for 3
    // lives out of 5 the text "3/5".
    t->SetText(isUnlimited ? Utility::GetTimeSting(static_cast<float>(model.GetUnlimitedLeftTime()))
                           : std::to_string(model.CurrentLives()) + "/" + std::to_string(model.MaxLives()));
}

void InventoryHeartItem::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILives);
}
