#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Plays WAV clips on channels of SDL's audio device, mixed here: the clips
// are 16-bit mono at one rate (tools/synth writes them so; others are
// converted as they load), so mixing is a sum with a volume per channel. A
// general mixer library would bring its decoders (FLAC, MP3, Opus, Vorbis,
// tracker and MIDI synthesis) and their own dependencies into the process:
// megabytes that no clip of ours needs.
//
// Channel calls come from one thread; the device mixes on its own, under the
// device's lock. One mixer at a time (the device is SDL's).
class WavMixer {
public:
    static constexpr int kRate = 22050;

    // Decoded samples; shared by the channels playing them.
    class Clip;
    using ClipRef = std::shared_ptr<const Clip>;

    WavMixer() = default;
    ~WavMixer();
    WavMixer(const WavMixer&) = delete;
    WavMixer& operator=(const WavMixer&) = delete;

    // Opens SDL's default output (its audio subsystem already started) for
    // `frames` of mono kRate a callback; SDL converts for the device. False
    // with `error` set when there is none.
    bool Open(int frames, std::string& error);
    bool open() const { return m_device != 0; }

    // Null with `error` set when the file cannot be read or converted.
    static ClipRef Load(const std::string& path, std::string& error);

    // At least this many channels (never fewer: channels in use keep playing).
    void Reserve(int channels);
    // `loop`: from the start again at its end, until halted.
    void Play(int channel, ClipRef clip, bool loop);
    void Halt(int channel);
    void SetVolume(int channel, float volume); // 0..1
    bool Playing(int channel) const;
    // A paused channel holds its place; the device keeps running. -1: every channel.
    void Pause(int channel, bool paused);

    // Called on the device's thread, for tests that follow the mixing:
    // a one-shot channel ended; bytes of sound were mixed. Null: none.
    using FinishedHook = void (*)(int channel);
    using MixedHook = void (*)(int bytes);
    static void Observe(FinishedHook finished, MixedHook mixed);

    // What the device plays next: `frames` of 16-bit mono into `out`.
    void Mix(int16_t* out, int frames);

private:
    struct Channel {
        ClipRef clip;
        size_t at = 0;
        bool loop = false, paused = false;
        int volume = 256; // of 256
    };
    class Lock;
    Channel* At(int channel);

    uint32_t m_device = 0;
    std::vector<Channel> m_channels;
    std::vector<int32_t> m_sum;
};

} // namespace engine
