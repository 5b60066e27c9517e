#include "game/mall/management/ChestTips.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/app/UIManager.h"
#include "game/mall/management/ChestModel.h"

void ChestTips::Start() {
    acionOpenFloor10.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void ChestTips::RefreshContent() {
    if (engine::GameObject* g = guide.Get()) g->SetActive(engine::Prefs::Get().GetInt(kGuideKey, 0) != 1);
    engine::GameObject* shown = hint.Get();
    if (!shown) return;
    const std::optional<ChestType> best = ChestModel::Instance().BestKindWithChest();
    shown->SetActive(best.has_value());
    if (!best) return;
    if (engine::Text* t = textCount.Get()) t->SetText(std::to_string(ChestModel::Instance().GetChestCount(*best)));
    if (engine::Image* image = imageChest.Get()) image->SetSprite("chest_" + std::to_string(static_cast<int>(*best)));
}

void ChestTips::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIChestResult);
    engine::Prefs::Get().SetInt(kGuideKey, 1);
    RefreshContent();
}
