/*
 * Plays music on one source and effects on two rings of five, all created in Awake on the object
 * CreatAudioManager makes. An effect call checks the saved sound switch, then takes its ring's
 * next source; PlayMusic checks the music switch. Both switches live in Prefs and count as on
 * until saved otherwise.
 */
#include "game/app/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"

namespace {

constexpr const char* kFallClip = "ItemFall";
constexpr engine::Ticks kFallGap = 100 * engine::kTicksPerMillisecond;
constexpr float kMusicVolume = 0.5f;

} // namespace

void AudioManager::CreatAudioManager() {
    if (_instance) return;
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    engine::GameObject::DontDestroyOnLoad(go);
    _instance = engine::Ref<AudioManager>(go->AddComponent<AudioManager>());
}

void AudioManager::Awake() {
    engine::IAudio& audio = engine::Audio::Get();
    m_Bg = audio.CreateSource();
    audio.SetVolume(m_Bg, kMusicVolume);
    for (auto& s : m_effect) s = audio.CreateSource();
    for (auto& s : m_effectSeparate) s = audio.CreateSource();
    // Counts as a fall just played, so an "ItemFall" in the first 100 ms is dropped.
    fallSoundTime = engine::DeviceClock::Get().Now();
    PlayMusic(kMusicClip);
}

bool AudioManager::IsSoundOn() { return engine::Prefs::Get().GetInt(kSoundKey, 1) != 0; }

bool AudioManager::IsMusicOn() { return engine::Prefs::Get().GetInt(kMusicKey, 1) != 0; }

void AudioManager::PlayEffect(const std::string& audioName) {
    if (!IsSoundOn() || !PassesFallThrottle(audioName)) return;
    PlayOnRing(m_effect, index, audioName);
}

void AudioManager::PlayEffectSeparate(const std::string& audioName) {
    if (!IsSoundOn()) return;
    PlayOnRing(m_effectSeparate, indexSeparate, audioName);
}

bool AudioManager::PassesFallThrottle(const std::string& audioName) {
    if (audioName != kFallClip) return true;
    const engine::Ticks now = engine::DeviceClock::Get().Now();
    // A clock set back would otherwise keep the effect silent until it
    // caught up again.
    if (now >= fallSoundTime && now - fallSoundTime < kFallGap) return false;
    // Dropped calls don't move the mark: of falls at 0, 60 and 120 ms, the first and third play.
    fallSoundTime = now;
    return true;
}

void AudioManager::PlayOnRing(const Ring& ring, int& counter, const std::string& audioName) {
    // Play stops the source first; a missing clip leaves it silent.
    engine::Audio::Get().Play(ring[static_cast<size_t>(counter % kRingSize)], audioName);
    // Stays within 0 to 4, so the source used next is the one started longest ago.
    counter = (counter + 1) % kRingSize;
}

void AudioManager::PlayMusic(const std::string& audioName) {
    if (!IsMusicOn()) return;
    engine::IAudio& audio = engine::Audio::Get();
    if (m_bgClip != audioName) {
        // An unknown clip leaves the current music and its name as they were.
        if (!audio.HasClip(audioName)) return;
        m_bgClip = audioName;
    }
    audio.Play(m_Bg, m_bgClip, true);
}

// Affects later effects only; those already sounding play on.
void AudioManager::SetSound(bool isOn) { engine::Prefs::Get().SetInt(kSoundKey, isOn ? 1 : 0); }

void AudioManager::SetMusic(bool isOn) {
    // Saved before PlayMusic, which reads the switch back and would return while it was still off.
    engine::Prefs::Get().SetInt(kMusicKey, isOn ? 1 : 0);
    if (isOn) {
        PlayMusic(kMusicClip);
    } else {
        engine::Audio::Get().Stop(m_Bg);
    }
}
