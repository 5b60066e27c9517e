/*
 * Shows or hides the rate button from the stored answers and the current level, and opens the
 * rating panel on a tap.
 */
#include "game/shop/RateItem.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/ItemRateModel.h"

void RateItem::Awake() {
    RefreshContent();
    // Subscribed from Awake to OnDestroy, not per enable, so a button that hid itself still hears
    // the change that could show it again.
    changeToken = ItemRateModel::Instance().actionChange.Add(this, [this] { RefreshContent(); });
}

void RateItem::OnDestroy() {
    if (ItemRateModel::HasInstance()) ItemRateModel::Instance().actionChange.Remove(changeToken);
}

void RateItem::RefreshContent() {
    // With kMaxAnswers at 1, a count of 1 still shows the button and a count of 2 hides it.
    const bool show = ItemRateModel::GetUserGoodTimes() <= kMaxAnswers && ItemRateModel::GetUserBadTimes() <= kMaxAnswers &&
                      LevelDataManager::Instance().CurrentLevel() >= ItemRateModel::FirstLevel();
    gameObject()->SetActive(show);
}

void RateItem::OnButtonRateTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
}
