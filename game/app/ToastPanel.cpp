/*
 * Fills in the message and plays the opening sound, if any, before scheduling the panel's own
 * closing.
 */
#include "game/app/ToastPanel.h"

#include "engine/ui/Text.h"
#include "game/app/UISound.h"

void ToastPanel::OnEnter() {
    SelfClosingPanel::OnEnter();
    RefreshContent();
    if (const char* sound = Sound(); sound && *sound) UISound::Play(sound);
    ScheduleSelfClose();
}

void ToastPanel::RefreshContent() {
    if (engine::Text* t = textContent.Get()) t->SetText(Message());
}
