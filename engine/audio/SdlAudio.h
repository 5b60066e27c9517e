#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioBase.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerLibrary;

// Playback through SDL_mixer: each source owns one mixer channel; clips are
// decoded on first use and kept. If no audio device can be opened (a machine
// without sound) it says so once and then behaves like NullAudio. SDL_mixer
// is process-wide: keep one SdlAudio at a time.
class SdlAudio final : public AudioBase {
public:
    enum class Opening {
        Now,
        // Opening the device and SDL_mixer takes a while; a window opens it
        // once its first frame is up. Until then it behaves like NullAudio,
        // and the looping clips (music) started meanwhile begin at the open.
        Later,
    };

    explicit SdlAudio(Opening opening = Opening::Now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device if that was left for later; only the first call tries.
    void OpenDevice();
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
    bool Open();
    static bool DeviceOpens();
    void RestartLoops();
    // nullptr when the clip is missing or unreadable (remembered too).
    Mix_Chunk* Load(std::string_view clip);

    bool m_tried = false;
    bool m_open = false;
    const SdlMixerLibrary* m_mix = nullptr; // set once the device is open
    std::map<std::string, Mix_Chunk*, std::less<>> m_clips;
    bool m_playFailed = false;
};

} // namespace engine
