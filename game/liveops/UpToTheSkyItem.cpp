/*
 * Keeps the map entry in step with the ladder's window, refreshing at once when enabled and then
 * every second until disabled. The model's seconds left decide everything: a positive value shows
 * the entry and lets it open, 0 hides it, and a negative one changes nothing.
 */
#include "game/liveops/UpToTheSkyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/liveops/UpToTheSkyModel.h"

UpToTheSkyItem::UpToTheSkyItem() {
    // InvokeRepeating and CancelInvoke find the method by this name, so the three strings must
    // match.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
}

void UpToTheSkyItem::OnEnable() {
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UpToTheSkyItem::OnDisable() { CancelInvoke("RefreshContent"); }

void UpToTheSkyItem::RefreshContent() {
    const int left = UpToTheSkyModel::Instance().GetLeftTime();
    // A start ahead of the clock keeps whatever the entry showed.
    if (left < 0) return;
    engine::Text* text = textLeftTime.Get();
    if (left >= 1 && text) text->SetText(Utility::GetWatchString(static_cast<float>(left)));
    if (engine::Button* b = buttonOpen.Get()) b->SetInteractable(left >= 1);
    // At 0 the text keeps its last value, which no longer matters because its parent is hidden.
    if (text && text->gameObject()->parent()) text->gameObject()->parent()->SetActive(left >= 1);
}

void UpToTheSkyItem::OnButtonOpenTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIUpToTheSky);
}
