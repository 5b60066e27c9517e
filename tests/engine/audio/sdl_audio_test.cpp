#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SdlAudio.h"
#include "engine/platform/AssetPaths.h"
#include "support/TempDir.h"
#include "WavFile.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Runs SdlAudio against SDL's silent driver (or a driver that does not
// exist) over an asset root holding clips the test writes.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) savedDriver = old;
        assets.Write("Sound/short.wav", qvtest::WavFile(0.05));
        assets.Write("Sound/long.wav", qvtest::WavFile(0.3));
        assets.Write("Sound/broken.wav", "RIFF????WAVEjunk");
        AssetPaths::SetRoots({assets.str()});
    }
    void TearDown() override {
        AssetPaths::Reset();
        if (savedDriver) setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    }
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    // The mixer plays on its own thread: poll it with a generous deadline.
    static bool WaitUntilStopped(const SdlAudio& audio, SourceId s) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (audio.IsPlaying(s)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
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
    audio.Play(s, "missing");
    EXPECT_FALSE(audio.IsPlaying(s));
}

TEST_F(SdlAudioTest, MissingAndCorruptClipsPlayNothingAndAreReportedOnce) {
    UseDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.DeviceOpen());
    const SourceId s = audio.CreateSource();
    const auto round = [&] {
        for (const char* clip : {"missing", "broken", "../outside"}) {
            audio.Play(s, clip);
            EXPECT_FALSE(audio.IsPlaying(s)) << clip;
            EXPECT_EQ(audio.Clip(s), "") << clip;
        }
    };
    round();
    const std::size_t afterFirstRound = log.Count();
    for (const char* clip : {"'missing'", "'broken'", "'../outside'"}) {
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
    EXPECT_EQ(log.Count(), 1u);
    const SourceId s = audio.CreateSource();
    audio.Play(s, "short");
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
    audio.SetPaused(true);
    audio.Play(s, "short");
    // Long past the clip's length it is still held, not finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio.IsPlaying(s));
    audio.SetPaused(false);
    EXPECT_TRUE(WaitUntilStopped(audio, s));
}
