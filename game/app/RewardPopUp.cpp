/*
 * Fills the pop-up, plays its sound and starts its closing timer on entry. RefreshContent can be
 * called again while it is open without repeating the sound or scheduling another close.
 */
#include "game/app/RewardPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/UISound.h"

void RewardPopUp::OnEnter() {
    SelfClosingPanel::OnEnter();
    RefreshContent();
    UISound::Play("successful");
    ScheduleSelfClose();
}

void RewardPopUp::RefreshContent() {
    if (engine::Text* t = textTitel.Get()) t->SetText(Title());
    if (engine::Text* t = textBottom.Get()) t->SetText(Content());
    // A type outside the icons shows none.
    const int shown = TypeIndex();
    // With TypeIndex() at 2, slot 2 is switched on and the others off, which also clears the icon
    // of an earlier showing.
    for (size_t i = 0; i < ojbContents.size(); ++i)
        if (engine::GameObject* icon = ojbContents[i].Get()) icon->SetActive(static_cast<int>(i) == shown);
}
