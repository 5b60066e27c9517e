/*
 * Plays an effect by name, or nothing without an AudioManager.
 */
#include "game/app/UISound.h"

#include "game/app/AudioManager.h"

void UISound::Play(const std::string& effect) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(effect);
}
