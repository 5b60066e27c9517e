/*
 * Rewrites the points text from LevelDataManager's current value whenever pointsChangeAction
 * fires; the action carries no amount.
 */
#include "game/cardgame/board/PointsItem.h"

#include "game/cardgame/board/LevelDataManager.h"

void PointsItem::Awake() {
    LevelDataManager::pointsChangeAction.Add(this, [this] { RefreshContent(); });
}

void PointsItem::RefreshContent() {
    if (auto* t = text.Get()) t->SetText(std::to_string(LevelDataManager::Instance().CurrentPoints()));
}
