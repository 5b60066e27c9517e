/*
 * Shows the points balance and follows it through DataManager's change action, from Start until
 * OnDestroy. Start writes the balance without any burst; later changes go through RefreshContent.
 */
#include "game/cardgame/progression/TotalPointsItem.h"

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"

namespace {
constexpr float kBurstSeconds = 0.5f;
} // namespace

void TotalPointsItem::Start() {
    engine::Text* t = text.Get();
    if (t) t->SetText(std::to_string(DataManager::Instance().GetPointsCount()));
    token = DataManager::Instance().actionPointsChange.Add(this, [this] { RefreshContent(); });
}

void TotalPointsItem::OnDestroy() {
    // At shutdown DataManager may be gone first, so it is not asked for blindly.
    if (DataManager::HasInstance()) DataManager::Instance().actionPointsChange.Remove(token);
}

void TotalPointsItem::RefreshContent() {
    engine::Text* t = text.Get();
    if (!t) return;
    // The label itself holds the previous balance: "120" against 150 now is a rise, while a fall
    // only rewrites the text.
    const int before = std::atoi(t->text().c_str());
    const int now = DataManager::Instance().GetPointsCount();
    t->SetText(std::to_string(now));
    if (now <= before || UIManager::IsShowing(UIManager::Instance().GetPanel(UIPanelType::UILevelUp))) return;
    if (engine::GameObject* at = transformParticleAdd.Get()) {
        auto* burst = engine::UiBuilder::Sprite("icon_star", at, {0, 0}, {70, 70});
        burst->SetRaycastTarget(false);
        engine::GameObject::Destroy(burst->gameObject(), kBurstSeconds);
    }
}
