#include "engine/audio/SdlAudio.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/audio/SoundOutputs.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"

namespace engine {
namespace {
// 512 frames at the clips' 22,050 Hz keep the latency of 1,024 at 44.1 kHz.
constexpr int kDeviceFrames = 512;
} // namespace

SdlAudio::SdlAudio(Opening opening) {
    if (opening == Opening::Now) OpenDevice();
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    m_mixer.reset(); // closes the device before its clips go
    m_clips.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenDevice() {
    if (m_tried) return;
    m_tried = true;
    m_open = Open();
    if (!m_open) return;
    m_mixer->Reserve(static_cast<int>(SourceCount()));
    RestartLoops();
}

bool SdlAudio::Open() {
    // A machine with nothing to play on is told by its files, before SDL
    // starts a sound system to find that out.
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !SoundOutputs::MayExist()) {
        Log::Warning("Audio: no sound device or sound server on this machine, playing silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
        return false;
    }
    auto mixer = std::make_unique<WavMixer>();
    std::string error;
    // A driver can start with no device behind it (ALSA without a sound card).
    if (!mixer->Open(kDeviceFrames, error)) {
        Log::Warning("Audio: no audio device (" + error + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_mixer = std::move(mixer);
    return true;
}

// One-shot clips asked for before the device opened are over by now; the
// looping ones are still meant to be heard.
void SdlAudio::RestartLoops() {
    for (int i = 0; i < static_cast<int>(SourceCount()); ++i) {
        const Source& source = SourceAt(i);
        if (source.started && source.loop) StartClip(i, source);
    }
}

WavMixer::ClipRef SdlAudio::Load(std::string_view clip) {
    const auto it = m_clips.find(clip);
    if (it != m_clips.end()) return it->second;
    WavMixer::ClipRef loaded;
    const std::string path = clip.empty() ? std::string() : AssetPaths::Resolve(ClipPath(clip));
    std::error_code ec;
    // A pipe or device in a clip's place would block the reader.
    if (!path.empty() && !std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("Audio: '" + path + "' is not a plain file");
    } else if (!path.empty()) {
        std::string error;
        loaded = WavMixer::Load(path, error);
        if (!loaded) Log::Warning("Audio: cannot read '" + path + "': " + error);
    }
    m_clips.emplace(std::string(clip), loaded);
    return loaded;
}

bool SdlAudio::HasClip(std::string_view clip) {
    if (m_open) return Load(clip) != nullptr;
    return !clip.empty() && !AssetPaths::Resolve(ClipPath(clip)).empty();
}

void SdlAudio::OnSourceCreated(int index) {
    if (m_open) m_mixer->Reserve(index + 1);
}

bool SdlAudio::StartClip(int index, const Source& source) {
    if (!m_open) return HasClip(source.clip);
    WavMixer::ClipRef clip = Load(source.clip);
    if (!clip) return false;
    ApplyVolume(index, source);
    m_mixer->Play(index, std::move(clip), source.loop);
    if (Paused()) m_mixer->Pause(index, true);
    return true;
}

void SdlAudio::StopClip(int index) {
    if (m_open) m_mixer->Halt(index);
}

void SdlAudio::ApplyVolume(int index, const Source& source) {
    if (m_open) m_mixer->SetVolume(index, EffectiveVolume(source));
}

bool SdlAudio::ClipRunning(int index, const Source& source) const {
    return m_open ? m_mixer->Playing(index) : source.started;
}

void SdlAudio::OnPaused(bool paused) {
    if (m_open) m_mixer->Pause(-1, paused);
}

} // namespace engine
