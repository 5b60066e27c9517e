/*
 * Rolls a booster kind when the panel opens and leaves it in a static field that outlives the
 * panel; OK then counts a played game and switches to the match view.
 */
#include "game/cardgame/progression/UIRetryBooster.h"

#include "engine/platform/Random.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/progression/GameItem.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/QuestModel.h"

namespace {
// The comma expression runs the registration during static initialization and yields the bool the
// constant needs.
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add([] { UIRetryBooster::boosterType = -1; }), true);
}

void UIRetryBooster::OnEnter() {
    UIBasePanel::OnEnter();
    // The upper bound is exclusive, so the + 1 keeps AddJoker in the draw: 4 up to 7 gives 4, 5 or
    // 6.
    boosterType = engine::Random::Range(static_cast<int>(GameItem::Turnover), static_cast<int>(GameItem::AddJoker) + 1);
    if (GameItems* icon = items.Get()) icon->SetItem(static_cast<GameItem>(boosterType));
}

void UIRetryBooster::OnButtonOkTaped() {
    OnCloseAnimationFinshied();
    QuestModel::Instance().NotifyQuestNewProgress(QuestType::PlayGames, 1);
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewSolitaireMatch);
}
