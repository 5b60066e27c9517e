/*
 * Loads WAV files as 16-bit mono samples and sums the playing channels into the buffer SDL asks
 * for. SDL's audio thread enters through MixInto and runs Mix with the device lock held; the
 * channel calls take that same lock through Lock before they touch the shared channel table. A
 * channel plays for as long as it holds a clip: Play sets it, and Halt or the end of a one-shot
 * clears it.
 */
#include "engine/audio/WavMixer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Atomic because Observe may swap the hooks while the device's thread is reading them.
std::atomic<WavMixer::FinishedHook> s_finished{nullptr};
std::atomic<WavMixer::MixedHook> s_mixed{nullptr};

void SDLCALL MixInto(void* mixer, Uint8* stream, int len) {
    // SDL counts in bytes and a mono frame is one 2-byte sample, so 1,024 bytes are 512 frames.
    static_cast<WavMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), len / 2);
    if (WavMixer::MixedHook hook = s_mixed.load()) hook(len);
}

} // namespace

// Samples in SDL's buffer, freed as SDL allocated them.
class WavMixer::Clip {
public:
    // Takes ownership of `bytes`; `count` is in samples, not bytes.
    Clip(Uint8* bytes, size_t count) : m_bytes(bytes), m_count(count) {}
    ~Clip() { SDL_free(m_bytes); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    const int16_t* samples() const { return reinterpret_cast<const int16_t*>(m_bytes); }
    size_t count() const { return m_count; }

private:
    Uint8* m_bytes;
    size_t m_count;
};

// The channels change only while the device is not mixing.
class WavMixer::Lock {
public:
    explicit Lock(uint32_t device) : m_device(device) {
        // The device is 0 until Open succeeds; no callback runs then, so there is nothing to lock
        // out.
        if (m_device) SDL_LockAudioDevice(m_device);
    }
    ~Lock() {
        if (m_device) SDL_UnlockAudioDevice(m_device);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    uint32_t m_device;
};

WavMixer::~WavMixer() {
    // Closing ends the callbacks before the members they use are destroyed.
    if (m_device) SDL_CloseAudioDevice(m_device);
}

bool WavMixer::Open(int frames, std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(frames);
    want.callback = &MixInto;
    want.userdata = this;
    // No changes allowed: the callback always mixes what the clips are, and
    // SDL converts that for the device.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (m_device == 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused; callbacks begin here.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

WavMixer::ClipRef WavMixer::Load(const std::string& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &bytes, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Negative means no conversion is possible, 0 that the samples already fit, positive that they
    // must be converted.
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(bytes);
        return nullptr;
    }
    if (built > 0) {
        cvt.len = static_cast<int>(length);
        // SDL converts in place and the data may grow on the way, so the buffer is len_mult times
        // the input. The final size is in len_cvt.
        cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult)));
        if (!cvt.buf) {
            error = "out of memory";
            SDL_FreeWAV(bytes);
            return nullptr;
        }
        std::memcpy(cvt.buf, bytes, length);
        SDL_FreeWAV(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            SDL_free(cvt.buf);
            return nullptr;
        }
        bytes = cvt.buf;
        length = static_cast<Uint32>(cvt.len_cvt);
    }
    return std::make_shared<const Clip>(bytes, length / 2);
}

void WavMixer::Reserve(int channels) {
    if (channels <= static_cast<int>(m_channels.size())) return;
    // Growing the vector may move the channels, which must not happen while Mix walks them.
    Lock lock(m_device);
    m_channels.resize(static_cast<size_t>(channels));
}

// Callers hold the lock for as long as they use the pointer. A bad index gives null, and the call
// then does nothing.
WavMixer::Channel* WavMixer::At(int channel) {
    return channel >= 0 && channel < static_cast<int>(m_channels.size()) ? &m_channels[static_cast<size_t>(channel)]
                                                                         : nullptr;
}

void WavMixer::Play(int channel, ClipRef clip, bool loop) {
    // Released outside the lock: the clip the channel played may be freed here.
    ClipRef before;
    // Declared after `before` and so destroyed first: the lock is gone by the time the old clip is
    // released.
    Lock lock(m_device);
    Channel* c = At(channel);
    if (!c) return;
    before = std::move(c->clip);
    c->clip = std::move(clip);
    c->at = 0;
    c->loop = loop;
    // A new clip starts unpaused even on a paused channel, so a pause meant to cover it has to be
    // set again after Play.
    c->paused = false;
}

void WavMixer::Halt(int channel) {
    ClipRef before;
    Lock lock(m_device);
    if (Channel* c = At(channel)) before = std::move(c->clip);
}

void WavMixer::SetVolume(int channel, float volume) {
    Lock lock(m_device);
    // Stored in 256ths to keep the mixing in integers: 0.5 becomes 128.
    if (Channel* c = At(channel)) c->volume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256));
}

bool WavMixer::Playing(int channel) const {
    // Needed for a mere read too, since Mix clears the clip on the device's thread when a one-shot
    // ends.
    Lock lock(m_device);
    return channel >= 0 && channel < static_cast<int>(m_channels.size()) &&
           m_channels[static_cast<size_t>(channel)].clip != nullptr;
}

void WavMixer::Pause(int channel, bool paused) {
    Lock lock(m_device);
    if (channel < 0) {
        for (Channel& c : m_channels) c.paused = paused;
    } else if (Channel* c = At(channel)) {
        c->paused = paused;
    }
}

void WavMixer::Observe(FinishedHook finished, MixedHook mixed) {
    s_finished.store(finished);
    s_mixed.store(mixed);
}

void WavMixer::Mix(int16_t* out, int frames) {
    // Sums are 32-bit and still scaled by 256. A full-scale sample at full volume adds about 8.4
    // million, so 256 such channels fit.
    m_sum.assign(static_cast<size_t>(frames), 0);
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& c = m_channels[i];
        // An empty clip must be skipped: its runs would be 0 long, and a looping one would never
        // fill the buffer.
        if (!c.clip || c.paused || c.clip->count() == 0) continue;
        const int16_t* samples = c.clip->samples();
        // Each pass copies up to the end of the buffer or of the clip. A looping clip of 300
        // samples fills 512 frames with runs of 300 and 212, and the next call goes on from 212.
        for (int f = 0; f < frames && c.clip;) {
            const size_t run = std::min(static_cast<size_t>(frames - f), c.clip->count() - c.at);
            for (size_t k = 0; k < run; ++k) m_sum[static_cast<size_t>(f) + k] += samples[c.at + k] * c.volume;
            f += static_cast<int>(run);
            c.at += run;
            if (c.at < c.clip->count()) continue;
            c.at = 0;
            if (c.loop) continue;
            // Freed on this thread only if the main thread let go of it too; clips are small.
            c.clip.reset();
            if (FinishedHook hook = s_finished.load()) hook(static_cast<int>(i));
        }
    }
    // Dividing takes the volume scale out, and clamping stops loud sums from wrapping: two
    // channels at 20,000 give 40,000, played as 32,767.
    for (int f = 0; f < frames; ++f)
        out[f] = static_cast<int16_t>(std::clamp(m_sum[static_cast<size_t>(f)] / 256, -32768, 32767));
}

} // namespace engine
