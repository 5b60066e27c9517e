/*
 * Passes a named sound effect to the audio manager, if any.
 */
#include "game/mall/simulation/StationSound.h"

#include "game/app/AudioManager.h"

void StationSound::Play(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}
