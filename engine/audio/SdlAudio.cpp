#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"

namespace engine {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: could not open the audio device (") + Mix_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(0);
    // SDL_mixer stores a channel's pause as the tick count it began at, so a
    // pause in the first millisecond after SDL started would read as none.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    m_open = true;
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_clips) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        chunk = Mix_LoadWAV(path.c_str());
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
    if (m_open) Mix_AllocateChannels(index + 1);
}

bool SdlAudio::StartClip(int index, const Source& source) {
    if (!m_open) return HasClip(source.clip);
    Mix_Chunk* chunk = Load(source.clip);
    if (!chunk) return false;
    ApplyVolume(index, source);
    if (Mix_PlayChannel(index, chunk, source.loop ? -1 : 0) < 0) {
        // The clip is fine; the device is not. Said once, and the clip counts as played
        // (silently) so it is not reported as missing.
        if (!m_playFailed) Log::Warning(std::string("Audio: the audio device failed to play (") + Mix_GetError() + ")");
        m_playFailed = true;
        return true;
    }
    if (Paused()) Mix_Pause(index);
    return true;
}

void SdlAudio::StopClip(int index) {
    if (m_open) Mix_HaltChannel(index);
}

void SdlAudio::ApplyVolume(int index, const Source& source) {
    if (m_open) Mix_Volume(index, static_cast<int>(std::lround(EffectiveVolume(source) * MIX_MAX_VOLUME)));
}

bool SdlAudio::ClipRunning(int index, const Source& source) const {
    return m_open ? Mix_Playing(index) != 0 : source.started;
}

void SdlAudio::OnPaused(bool paused) {
    if (!m_open) return;
    if (paused) Mix_Pause(-1); else Mix_Resume(-1);
}

} // namespace engine
