#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBase.h"
#include "engine/audio/WavMixer.h"

namespace engine {

// Playback on SDL's audio device (WavMixer): each source owns one channel;
// clips are read on first use and kept. If no audio device can be opened (a
// machine without sound) it says so once and then behaves like NullAudio.
// The device is process-wide: keep one SdlAudio at a time.
class SdlAudio final : public AudioBase {
public:
    enum class Opening {
        Now,
        // Opening the device takes a while; a window opens it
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
    void RestartLoops();
    // Null when the clip is missing or unreadable (remembered too).
    WavMixer::ClipRef Load(std::string_view clip);

    bool m_tried = false;
    bool m_open = false;
    std::unique_ptr<WavMixer> m_mixer; // once the device is open
    std::map<std::string, WavMixer::ClipRef, std::less<>> m_clips;
};

} // namespace engine
