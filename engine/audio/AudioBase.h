#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/IAudio.h"

namespace engine {

// The bookkeeping every IAudio shares (ids, clip, loop, volume, mute, bad-id
// and missing-clip logging); a backend only starts and stops its channels.
class AudioBase : public IAudio {
public:
    SourceId CreateSource() final;
    void Play(SourceId source, std::string_view clip, bool loop = false) override;
    void Stop(SourceId source) override;
    void StopAll() final;
    void SetVolume(SourceId source, float volume) final;
    void SetMute(SourceId source, bool muted) final;
    void SetPaused(bool paused) final;

    bool IsPlaying(SourceId source) const final;
    float Volume(SourceId source) const final;
    bool IsMuted(SourceId source) const final;
    std::string Clip(SourceId source) const final;

    bool Paused() const { return m_paused; }
    std::size_t SourceCount() const { return m_sources.size(); }

    // "Sound/<clip>.wav".
    static std::string ClipPath(std::string_view clip);

protected:
    struct Source {
        std::string clip;
        bool loop = false;
        float volume = 1;
        bool muted = false;
        bool started = false; // a clip was started and not stopped since
    };

    // `index` is the source id - 1, in creation order.
    virtual void OnSourceCreated(int index) {}
    // False when the clip cannot be played.
    virtual bool StartClip(int index, const Source& source) = 0;
    virtual void StopClip(int index) {}
    virtual void ApplyVolume(int index, const Source& source) {}
    virtual bool ClipRunning(int index, const Source& source) const { return source.started; }
    virtual void OnPaused(bool paused) {}

    const Source& SourceAt(int index) const { return m_sources[static_cast<std::size_t>(index)]; }
    static float EffectiveVolume(const Source& s) { return s.muted ? 0.0f : s.volume; }

private:
    Source* Find(SourceId id, const char* what);
    const Source* Find(SourceId id) const;

    std::vector<Source> m_sources;
    std::set<std::string, std::less<>> m_reportedMissing;
    bool m_paused = false;
};

} // namespace engine
