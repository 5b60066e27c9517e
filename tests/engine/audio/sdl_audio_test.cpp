/*
 * Runs the SDL backend against real files and a real mixer thread, with the driver chosen through
 * an environment variable. The fixture writes good, broken and unreadable clips into a temporary
 * asset root; a test then picks the driver, constructs SdlAudio and plays clips by name. Where the
 * outcome depends on the mixer, the test waits on MixerWatch, which is woken by the mixer's
 * callbacks. Other tests open the device late or have none, and check what state and log lines
 * remain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <optional>
#include <string>
#include <vector>

#include "WavFile.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/WavMixer.h"
#include "engine/platform/AssetPaths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// What the mixer thread reports: channels finished and bytes of sound mixed. Each report wakes
// the waiter, so a test waits for the mixer's progress instead of sleeping. The mixer calls
// these with its device locked; the lock here is never held while asking the mixer anything.
class MixerWatch {
public:
    static void Start() { WavMixer::Observe(&OnChannelFinished, &OnMixed); }
    static void Stop() { WavMixer::Observe(nullptr, nullptr); }
    // Bytes the mixer turns out in `seconds` of sound (16-bit mono).
    static std::uint64_t BytesFor(double seconds) { return static_cast<std::uint64_t>(seconds * WavMixer::kRate * 2); }
    // A running total that Start does not clear, so callers compare against an earlier reading.
    static std::uint64_t Mixed() { return s_mixed.load(); }

    // True once `done` holds, checked after each report; false at the deadline.
    static bool WaitFor(const std::function<bool()>& done) {
        // Long enough for a slow machine; it matters only when the awaited event does not come,
        // since a report ends the wait early.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            // Read before `done` is asked. A report that arrives between that check and the wait
            // has then already changed the counter, so the wait returns at once instead of missing
            // it.
            const std::uint64_t seen = s_reports.load();
            if (done()) return true;
            std::unique_lock lock(s_mutex);
            if (!s_report.wait_until(lock, deadline, [&] { return s_reports.load() != seen; })) return done();
        }
    }

private:
    static void Report() {
        {
            // The counter is atomic, yet it is raised under the lock: otherwise a report could
            // slip in after the waiter has tested the counter and before it sleeps, and its
            // wake-up would be lost.
            std::lock_guard lock(s_mutex);
            ++s_reports;
        }
        s_report.notify_all();
    }
    static void OnChannelFinished(int) { Report(); }
    static void OnMixed(int len) {
        // Added before reporting, so a waiter woken by this report sees the new total.
        s_mixed += static_cast<std::uint64_t>(len);
        Report();
    }

    static inline std::mutex s_mutex;
    static inline std::condition_variable s_report;
    static inline std::atomic<std::uint64_t> s_reports{0};
    static inline std::atomic<std::uint64_t> s_mixed{0};
};

// Runs SdlAudio against SDL's silent driver (or a driver that does not
// exist) over an asset root holding clips the test writes.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because the pointer from getenv may become invalid once the
        // variable is set. Left empty when the variable did not exist, so that TearDown can unset
        // it again.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) savedDriver = old;
        assets.Write("Sound/short.wav", qvtest::WavFile(0.05));
        assets.Write("Sound/long.wav", qvtest::WavFile(0.3));
        // Begins like a WAV file but has no valid chunks after that, so it is found on disk and
        // then fails to load.
        assets.Write("Sound/broken.wav", "RIFF????WAVEjunk");
        // Opening a pipe with no writer would wait forever.
        ::mkfifo((assets.path() / "Sound" / "pipe.wav").c_str(), 0600);
        // Clip names are relative to the Sound folder and carry no extension: "short" stands for
        // Sound/short.wav under this root.
        AssetPaths::SetRoots({assets.str()});
    }
    void TearDown() override {
        MixerWatch::Stop();
        AssetPaths::Reset();
        if (savedDriver) setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    }
    // Must come before the device is opened, by the constructor or by OpenDevice, because SDL
    // looks at the variable at that moment.
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    // The mixer plays on its own thread: wait for it to finish a channel, with a generous deadline.
    static bool WaitUntilStopped(const SdlAudio& audio, SourceId s) {
        // Watching starts before the first check: a clip that finished earlier is seen by the
        // check, and one that finishes later is reported. The result is false if it still plays at
        // the deadline.
        MixerWatch::Start();
        return MixerWatch::WaitFor([&] { return !audio.IsPlaying(s); });
    }

    qvtest::LogCapture log;
    qvtest::TempDir assets;
    std::optional<std::string> savedDriver;
};

} // namespace

TEST_F(SdlAudioTest, PlaysAClipToItsEndOnTheDummyDevice) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId s = audio.CreateSource();
    audio.Play(s, "short");
    EXPECT_TRUE(audio.IsPlaying(s));
    EXPECT_EQ(audio.Clip(s), "short");
    EXPECT_TRUE(WaitUntilStopped(audio, s));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlAudioTest, LoopsUntilStoppedAndSourcesAreIndependent) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId music = audio.CreateSource();
    const SourceId effect = audio.CreateSource();
    audio.Play(music, "short", true);
    audio.Play(effect, "short");
    EXPECT_TRUE(WaitUntilStopped(audio, effect));
    // Both sources play the same 0.05 s clip, so by the time the one-shot has run out, the other
    // goes on because it loops and not because its clip is longer.
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.SetVolume(music, 0.25f);
    audio.SetMute(music, true);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(SdlAudioTest, ReplayingASourceCutsItsClip) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId s = audio.CreateSource();
    audio.Play(s, "long");
    audio.Play(s, "short");
    EXPECT_EQ(audio.Clip(s), "short");
    EXPECT_TRUE(audio.IsPlaying(s));
    // A clip that cannot be loaded still cuts the one playing, as in the null backend.
    audio.Play(s, "missing");
    EXPECT_FALSE(audio.IsPlaying(s));
}

TEST_F(SdlAudioTest, MissingAndCorruptClipsPlayNothingAndAreReportedOnce) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId s = audio.CreateSource();
    const auto round = [&] {
        // Four ways to fail: no such file, a damaged file, a name that leads out of the Sound
        // folder, and a pipe, which has to be turned down without opening it.
        for (const char* clip : {"missing", "broken", "../outside", "pipe"}) {
            audio.Play(s, clip);
            EXPECT_FALSE(audio.IsPlaying(s)) << clip;
            EXPECT_EQ(audio.Clip(s), "") << clip;
        }
    };
    round();
    // Compared with itself later instead of with a fixed number, so the test asks that repeats add
    // nothing, not how many lines the first failures took.
    const std::size_t afterFirstRound = log.Count();
    for (const char* clip : {"'missing'", "'broken'", "'../outside'", "'pipe'"}) {
        EXPECT_TRUE(log.Contains(clip)) << clip;
    }
    round();
    round();
    EXPECT_FALSE(audio.HasClip("missing"));
    EXPECT_FALSE(audio.HasClip("broken"));
    EXPECT_TRUE(audio.HasClip("short"));
    EXPECT_EQ(log.Count(), afterFirstRound);
}

TEST_F(SdlAudioTest, WithoutADeviceItActsLikeTheNullAudio) {
    UseDriver("qv-no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.DeviceOpen());
    // The failed open is logged once by the constructor. The missing clip below adds the second
    // line, and pausing with no device adds none.
    EXPECT_EQ(log.Count(), 1u);
    const SourceId s = audio.CreateSource();
    audio.Play(s, "short");
    // With no device the source is still marked as playing, so callers see the same state as with
    // sound.
    EXPECT_TRUE(audio.IsPlaying(s));
    EXPECT_TRUE(audio.HasClip("short"));
    audio.Stop(s);
    EXPECT_FALSE(audio.IsPlaying(s));
    audio.Play(s, "missing");
    EXPECT_FALSE(audio.IsPlaying(s));
    EXPECT_FALSE(audio.HasClip("missing"));
    audio.SetPaused(true);
    EXPECT_EQ(log.Count(), 2u);
}

TEST_F(SdlAudioTest, PausedDevicePausesNewClipsToo) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId s = audio.CreateSource();
    // Observing begins before the total is read, as bytes mixed earlier are not counted.
    MixerWatch::Start();
    audio.SetPaused(true);
    audio.Play(s, "short");
    // The mixer has turned out four times the clip's length and still holds it, not finished.
    const std::uint64_t until = MixerWatch::Mixed() + MixerWatch::BytesFor(0.2);
    ASSERT_TRUE(MixerWatch::WaitFor([&] { return MixerWatch::Mixed() >= until; }));
    EXPECT_TRUE(audio.IsPlaying(s));
    audio.SetPaused(false);
    EXPECT_TRUE(WaitUntilStopped(audio, s));
}

TEST_F(SdlAudioTest, OpenedLaterItResumesTheLoopsStartedBeforeButNotOneShots) {
    UseDriver("dummy");
    // Nothing is opened yet, but sources can be created and clips asked for; the backend remembers
    // them for OpenDevice.
    SdlAudio audio(SdlAudio::Opening::Later);
    EXPECT_FALSE(audio.DeviceOpen());
    const SourceId music = audio.CreateSource();
    const SourceId effect = audio.CreateSource();
    audio.Play(music, "short", true);
    audio.Play(effect, "short");
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.OpenDevice();
    ASSERT_TRUE(audio.DeviceOpen());
    // A loop has no natural end, so it still makes sense when the device arrives, whereas a late
    // one-shot would sound out of place.
    EXPECT_TRUE(audio.IsPlaying(music)) << "the loop runs on the mixer now";
    EXPECT_FALSE(audio.IsPlaying(effect)) << "a one-shot asked for before the device is not replayed late";
    const SourceId late = audio.CreateSource();
    audio.Play(late, "short");
    EXPECT_TRUE(WaitUntilStopped(audio, late));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlAudioTest, OpenedLaterWithoutADeviceSaysSoOnceAtTheOpen) {
    UseDriver("qv-no-such-driver");
    SdlAudio audio(SdlAudio::Opening::Later);
    const SourceId s = audio.CreateSource();
    audio.Play(s, "short", true);
    // Playing before the open is not a fault in itself, so the log stays empty until OpenDevice
    // fails.
    EXPECT_EQ(log.Count(), 0u);
    audio.OpenDevice();
    // A second attempt fails again without another line, and the looping source keeps its playing
    // state.
    audio.OpenDevice();
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(audio.IsPlaying(s));
}
