/*
 * Drives WavMixer by hand and compares the exact samples it produces. Clip() writes a WAV file
 * into a temporary folder and loads it back through the mixer's own loader, and Mixed() pulls the
 * next frames as a device would. Mixing moves each playing channel forward, so successive Mixed()
 * calls in a test continue one another and their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WavFile.h"
#include "engine/audio/WavMixer.h"
#include "support/TempDir.h"

using engine::WavMixer;

namespace {

// The mixer without a device: the test turns out the frames the device would ask for.
class WavMixerTest : public ::testing::Test {
protected:
    // Clips made with the default rate and channel count come out sample for sample in these
    // tests. A failed load is recorded as a test failure and the empty clip is still returned.
    WavMixer::ClipRef Clip(const std::string& name, const std::vector<std::int16_t>& samples, int rate = 22050,
                           int channels = 1) {
        dir.Write(name, qvtest::WavFile(samples, rate, channels));
        std::string error;
        WavMixer::ClipRef clip = WavMixer::Load((dir.path() / name).string(), error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }
    // The buffer starts at -1 rather than 0, so a frame that Mix leaves unwritten cannot pass for
    // silence.
    std::vector<std::int16_t> Mixed(int frames) {
        std::vector<std::int16_t> out(static_cast<size_t>(frames), -1);
        mixer.Mix(out.data(), frames);
        return out;
    }

    qvtest::TempDir dir;
    WavMixer mixer;
};

using Samples = std::vector<std::int16_t>;

} // namespace

TEST_F(WavMixerTest, ChannelsAddUpAtTheirVolumesAndTheSumIsClamped) {
    mixer.Reserve(3);
    mixer.Play(0, Clip("a.wav", {1000, 1000, -1000, -1000}), false);
    mixer.SetVolume(0, 0.5f);
    mixer.Play(1, Clip("b.wav", {32000, 32000, -32000, -32000}), false);
    mixer.Play(2, Clip("c.wav", {1000, 0, -1000, 0}), false);
    // First frame: 1000 * 0.5 + 32000 + 1000 = 33500, clamped to 32767. Second: 500 + 32000 + 0 =
    // 32500, which fits.
    EXPECT_EQ(Mixed(4), (Samples{32767, 32500, -32768, -32500}));
}

TEST_F(WavMixerTest, AOneShotEndsInSilenceAndALoopStartsAgain) {
    mixer.Reserve(2);
    const WavMixer::ClipRef clip = Clip("a.wav", {10, 20, 30});
    mixer.Play(0, clip, false);
    EXPECT_EQ(Mixed(5), (Samples{10, 20, 30, 0, 0}));
    EXPECT_FALSE(mixer.Playing(0));
    mixer.Play(1, clip, true);
    EXPECT_EQ(Mixed(5), (Samples{10, 20, 30, 10, 20}));
    // The loop position carries over between calls: the last five frames ended on 20, so 30 comes
    // next and then the clip wraps.
    EXPECT_EQ(Mixed(2), (Samples{30, 10}));
    EXPECT_TRUE(mixer.Playing(1));
    mixer.Halt(1);
    EXPECT_EQ(Mixed(2), (Samples{0, 0}));
    EXPECT_FALSE(mixer.Playing(1));
}

TEST_F(WavMixerTest, APausedChannelHoldsItsPlaceAndReplayingStartsOver) {
    mixer.Reserve(1);
    const WavMixer::ClipRef clip = Clip("a.wav", {10, 20, 30, 40});
    mixer.Play(0, clip, false);
    EXPECT_EQ(Mixed(1), (Samples{10}));
    mixer.Pause(-1, true);
    EXPECT_EQ(Mixed(2), (Samples{0, 0}));
    // A paused channel still counts as playing.
    EXPECT_TRUE(mixer.Playing(0));
    mixer.Pause(0, false);
    EXPECT_EQ(Mixed(2), (Samples{20, 30}));
    mixer.Play(0, clip, false);
    EXPECT_EQ(Mixed(1), (Samples{10}));
    // Channels that were never reserved are ignored.
    mixer.Play(5, clip, false);
    EXPECT_FALSE(mixer.Playing(5));
}

TEST_F(WavMixerTest, ClipsOfAnotherFormatAreConvertedAndBrokenOnesRefused) {
    mixer.Reserve(1);
    // 0.1 s of stereo at 44.1 kHz plays 0.1 s at the mixer's rate.
    mixer.Play(0, Clip("stereo.wav", Samples(4410 * 2, 8000), 44100, 2), false);
    // 0.1 s at 22050 frames per second is 2205 frames, so 2000 leave the clip running and the next
    // 400 carry it past its end.
    const Samples first = Mixed(2000);
    EXPECT_NEAR(first[1000], 8000, 80);
    EXPECT_TRUE(mixer.Playing(0));
    Mixed(400);
    EXPECT_FALSE(mixer.Playing(0));

    // The RIFF and WAVE tags are in place but no usable chunk follows, so checking the tags alone
    // would not be enough to refuse it.
    dir.Write("broken.wav", "RIFF????WAVEjunk");
    std::string error;
    EXPECT_FALSE(WavMixer::Load((dir.path() / "broken.wav").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WavMixer::Load((dir.path() / "missing.wav").string(), error));
}
