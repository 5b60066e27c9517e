#pragma once
#include <array>
#include <string>

#include "engine/audio/IAudio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Ticks.h"

// The game's sound effects and its one background music, with the player's
// two switches. Lives on the object "AudioManager", kept over scene loads.
class AudioManager : public engine::Component {
public:
    static constexpr const char* ResourcesDir = "Sound";
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kMusicClip = "bg";
    static constexpr int kRingSize = 5;

    static void CreatAudioManager();
    static AudioManager* Instance() { return _instance.Get(); }

    // At most five ordinary effects sound at once; a sixth cuts the oldest.
    void PlayEffect(const std::string& audioName);
    // Effects that ordinary ones must not cut, on a ring of their own.
    void PlayEffectSeparate(const std::string& audioName);
    void PlayMusic(const std::string& audioName);

    static bool IsSoundOn();
    static bool IsMusicOn();
    void SetSound(bool isOn);
    void SetMusic(bool isOn);

    engine::SourceId musicSource() const { return m_Bg; }
    const std::array<engine::SourceId, kRingSize>& effectSources() const { return m_effect; }
    const std::array<engine::SourceId, kRingSize>& separateSources() const { return m_effectSeparate; }

protected:
    void Awake() override;

private:
    using Ring = std::array<engine::SourceId, kRingSize>;

    static void PlayOnRing(const Ring& ring, int& counter, const std::string& audioName);
    // False when "ItemFall" came too soon after the last one let through.
    bool PassesFallThrottle(const std::string& audioName);

    engine::SourceId m_Bg = 0;
    std::string m_bgClip;
    Ring m_effect{};
    Ring m_effectSeparate{};
    int index = 0;
    int indexSeparate = 0;
    engine::Ticks fallSoundTime = 0;

    static inline engine::Ref<AudioManager> _instance;
};
