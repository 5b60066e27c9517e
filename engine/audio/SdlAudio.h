#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioBase.h"

struct Mix_Chunk;

namespace engine {

// Playback through SDL_mixer: each source owns one mixer channel; clips are
// decoded on first use and kept. If no audio device can be opened (a machine
// without sound) it says so once and then behaves like NullAudio. SDL_mixer
// is process-wide: keep one SdlAudio at a time.
class SdlAudio final : public AudioBase {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool DeviceOpen() const { return m_open; }
    bool HasClip(std::string_view clip) override;

protected:
    void OnSourceCreated(int index) override;
    bool StartClip(int index, const Source& source) override;
    void StopClip(int index) override;
    void ApplyVolume(int index, const Source& source) override;
    bool ClipRunning(int index, const Source& source) const override;
    void OnPaused(bool paused) override;

private:
    // nullptr when the clip is missing or unreadable (remembered too).
    Mix_Chunk* Load(std::string_view clip);

    bool m_open = false;
    std::map<std::string, Mix_Chunk*, std::less<>> m_clips;
    bool m_playFailed = false;
};

} // namespace engine
