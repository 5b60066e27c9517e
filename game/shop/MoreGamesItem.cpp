/*
 * Mirrors AdManager's static state: the button refreshes once on waking and again at each change
 * notice, taking its visibility from the loaded flag and its badge from the game count.
 */
#include "game/shop/MoreGamesItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/shop/AdManager.h"

// Bound to this widget: a button gone with its view is never refreshed.
void MoreGamesItem::Awake() {
    AdManager::actionMoreGamesChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void MoreGamesItem::RefreshContent() {
    gameObject()->SetActive(AdManager::isMoreGamesLoaded);
    // Without a text the button's own visibility has already been set.
    engine::Text* text = textCount.Get();
    if (!text) return;
    text->SetText(std::to_string(AdManager::moreGameCount));
    // At a count of 0 only the badge goes; the button stays.
    if (engine::GameObject* badge = text->gameObject()->parent()) badge->SetActive(AdManager::moreGameCount > 0);
}

void MoreGamesItem::OnButtonMoreGamesTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}
