/*
 * Keeps the check mark on the button in step with the shared shovel mode: a tap flips the mode,
 * and the mode's event redraws the mark.
 */
#include "game/farm/ShovelItem.h"

#include "engine/core/GameObject.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"

void ShovelItem::OnEnable() {
    m_checkToken = ShovelItemModel::actionCheckChanged.Add(this, [this] { RefreshContent(); });
    TimedToolItem::OnEnable();
}

void ShovelItem::OnDisable() {
    TimedToolItem::OnDisable();
    // Unsubscribing comes before the mode is switched off below, so a widget being hidden does not
    // redraw itself.
    ShovelItemModel::actionCheckChanged.Remove(m_checkToken);
    m_checkToken = 0;
    // The mode belongs to the map the widget sits on: leaving it leaves the mode.
    ShovelItemModel::SetChecked(false);
}

void ShovelItem::RefreshContent() {
    TimedToolItem::RefreshContent();
    if (engine::Image* check = imageCheck.Get()) check->gameObject()->SetActive(ShovelItemModel::IsChecked());
}

void ShovelItem::OnButtonTaped() {
    // Stamped first, so that the arrow refresh at the end finds no time passed and hides the
    // arrow.
    StampNow();
    ShovelItemModel::SetChecked(!ShovelItemModel::IsChecked());
    UISound::ButtonTaped();
    SystemPorting::SendProgress(kProgressStep);
    RefreshContent();
    RefreshArrowGuide();
}
