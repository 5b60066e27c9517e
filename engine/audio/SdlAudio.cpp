#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/SoundOutputs.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {
constexpr int kClipRate = 22050;
constexpr int kDeviceFrames = 512;
} // namespace

// SDL_mixer, opened when the audio device is, instead of linked: it and its
// decoders (FLAC, MP3, Opus, Vorbis, MIDI synthesis, ...) are not needed for
// the first frame, and linking them took a large share of start-up. When the
// library cannot be found that is logged once and Available() stays false.
class SdlMixerLibrary {
public:
    // Thread-safe; the library is opened by the first caller.
    static const SdlMixerLibrary& Get();

    bool Available() const { return m_available; }

    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;

private:
    SdlMixerLibrary();

    bool m_available = false;
};

const SdlMixerLibrary& SdlMixerLibrary::Get() {
    static const SdlMixerLibrary lib;
    return lib;
}

SdlMixerLibrary::SdlMixerLibrary() {
    const SharedLibrary library({
#if defined(_WIN32)
        "SDL2_mixer.dll",
#elif defined(__APPLE__)
        "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.framework/SDL2_mixer",
#else
        "libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
#endif
    });
    if (!library.Opened()) {
        Log::Warning("Audio: SDL_mixer is not installed, playing silently: " + library.Error());
        return;
    }
    m_available = library.Resolve("Mix_OpenAudio", openAudio) && library.Resolve("Mix_CloseAudio", closeAudio) &&
                  library.Resolve("Mix_AllocateChannels", allocateChannels) &&
                  library.Resolve("Mix_LoadWAV_RW", loadWavRw) && library.Resolve("Mix_FreeChunk", freeChunk) &&
                  library.Resolve("Mix_PlayChannelTimed", playChannelTimed) &&
                  library.Resolve("Mix_HaltChannel", haltChannel) && library.Resolve("Mix_Volume", volume) &&
                  library.Resolve("Mix_Playing", playing) && library.Resolve("Mix_Pause", pause) &&
                  library.Resolve("Mix_Resume", resume);
    if (!m_available) Log::Warning("Audio: the SDL_mixer found lacks functions it needs, playing silently");
}

SdlAudio::SdlAudio(Opening opening) {
    if (opening == Opening::Now) OpenDevice();
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    m_mix->haltChannel(-1);
    for (auto& [name, chunk] : m_clips) {
        if (chunk) m_mix->freeChunk(chunk);
    }
    m_mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenDevice() {
    if (m_tried) return;
    m_tried = true;
    m_open = Open();
    if (!m_open) return;
    m_mix->allocateChannels(static_cast<int>(SourceCount()));
    RestartLoops();
}

// A driver can start with no device behind it (ALSA without a sound card):
// trying the device itself keeps such a machine from loading the mixer and
// its decoders, megabytes that could never be heard.
bool SdlAudio::DeviceOpens() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kClipRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kDeviceFrames;
    const SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe != 0) {
        SDL_CloseAudioDevice(probe);
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool SdlAudio::Open() {
    // A machine with nothing to play on is told by its files, before SDL
    // starts a sound system to find that out.
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !SoundOutputs::MayExist()) {
        Log::Warning("Audio: no sound device or sound server on this machine, playing silently");
        return false;
    }
    // The device first: a machine without sound never loads the mixer.
    if (!DeviceOpens()) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
        return false;
    }
    const SdlMixerLibrary& mix = SdlMixerLibrary::Get();
    if (!mix.Available()) { // said once by the library
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Asked for in the clips' own format (tools/synth writes 16-bit mono at
    // 22,050 Hz), so a clip is kept as it was read: converting one to CD
    // stereo made it four times larger and, while converting, took a buffer
    // many times the clip (several megabytes for the music). SDL converts the
    // mixed stream for the device instead. 512 frames keep the latency of
    // 1,024 at 44.1 kHz.
    if (mix.openAudio(kClipRate, MIX_DEFAULT_FORMAT, 1, kDeviceFrames) != 0) {
        Log::Warning(std::string("Audio: could not open the audio device (") + Mix_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_mix = &mix;
    // SDL_mixer stores a channel's pause as the tick count it began at, so a
    // pause in the first millisecond after SDL started would read as none.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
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

Mix_Chunk* SdlAudio::Load(std::string_view clip) {
    const auto it = m_clips.find(clip);
    if (it != m_clips.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string path = clip.empty() ? std::string() : AssetPaths::Resolve(ClipPath(clip));
    std::error_code ec;
    // A pipe or device in a clip's place would block the mixer's reader.
    if (!path.empty() && !std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("Audio: '" + path + "' is not a plain file");
    } else if (!path.empty()) {
        chunk = m_mix->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (!chunk) Log::Warning("Audio: cannot read '" + path + "': " + Mix_GetError());
    }
    m_clips.emplace(std::string(clip), chunk);
    return chunk;
}

bool SdlAudio::HasClip(std::string_view clip) {
    if (m_open) return Load(clip) != nullptr;
    return !clip.empty() && !AssetPaths::Resolve(ClipPath(clip)).empty();
}

void SdlAudio::OnSourceCreated(int index) {
    if (m_open) m_mix->allocateChannels(index + 1);
}

bool SdlAudio::StartClip(int index, const Source& source) {
    if (!m_open) return HasClip(source.clip);
    Mix_Chunk* chunk = Load(source.clip);
    if (!chunk) return false;
    ApplyVolume(index, source);
    if (m_mix->playChannelTimed(index, chunk, source.loop ? -1 : 0, -1) < 0) {
        // The clip is fine; the device is not. Said once, and the clip counts as played
        // (silently) so it is not reported as missing.
        if (!m_playFailed) Log::Warning(std::string("Audio: the audio device failed to play (") + Mix_GetError() + ")");
        m_playFailed = true;
        return true;
    }
    if (Paused()) m_mix->pause(index);
    return true;
}

void SdlAudio::StopClip(int index) {
    if (m_open) m_mix->haltChannel(index);
}

void SdlAudio::ApplyVolume(int index, const Source& source) {
    if (m_open) m_mix->volume(index, static_cast<int>(std::lround(EffectiveVolume(source) * MIX_MAX_VOLUME)));
}

bool SdlAudio::ClipRunning(int index, const Source& source) const {
    return m_open ? m_mix->playing(index) != 0 : source.started;
}

void SdlAudio::OnPaused(bool paused) {
    if (!m_open) return;
    if (paused) m_mix->pause(-1);
    else m_mix->resume(-1);
}

} // namespace engine
