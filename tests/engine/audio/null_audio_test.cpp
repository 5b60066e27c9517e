/*
 * Checks the audio backend that makes no sound but keeps account of what was asked of it. Tests
 * create sources, play and stop clips on them, and read back each source's state, the list of
 * calls and the number of log lines. The last test covers the global Audio accessor, through which
 * an installed backend is reached until it is reset.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class NullAudioTest : public ::testing::Test {
protected:
    // Declared before `audio`, so it is already capturing while the backend is constructed and
    // still there when it is destroyed.
    qvtest::LogCapture log;
    NullAudio audio;
};

} // namespace

TEST_F(NullAudioTest, RemembersPlaysAndStopsPerSource) {
    const SourceId music = audio.CreateSource();
    const SourceId effect = audio.CreateSource();
    EXPECT_NE(music, effect);
    // 0 is kept free as an id that belongs to no source; playing on it is refused further down.
    EXPECT_NE(music, 0);

    audio.Play(music, "bg", true);
    audio.Play(effect, "button_taped");
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));
    EXPECT_EQ(audio.Clip(music), "bg");

    audio.Play(effect, "coins_shop_open");
    EXPECT_EQ(audio.Clip(effect), "coins_shop_open");
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effect));

    const std::vector<NullAudio::PlayCall> expected = {
        {music, "bg", true}, {effect, "button_taped", false}, {effect, "coins_shop_open", false}};
    EXPECT_EQ(audio.Plays(), expected);
    // Replacing the clip on `effect` did not count as a stop: the list holds just the explicit
    // Stop.
    EXPECT_EQ(audio.Stops(), std::vector<SourceId>{music});
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(effect));
    audio.ClearLog();
    EXPECT_TRUE(audio.Plays().empty());
}

TEST_F(NullAudioTest, MissingClipStopsTheSourceAndLogsOnce) {
    audio.MarkMissing("nope");
    const SourceId s = audio.CreateSource();
    // A clip is already looping here, which shows that a failed Play also silences the source
    // instead of leaving the old clip running.
    audio.Play(s, "bg", true);
    audio.Play(s, "nope");
    audio.Play(s, "nope");
    EXPECT_FALSE(audio.IsPlaying(s));
    EXPECT_EQ(audio.Clip(s), "");
    EXPECT_FALSE(audio.HasClip("nope"));
    EXPECT_TRUE(audio.HasClip("bg"));
    // Two failed plays of one name leave a single line, so a clip missing in a busy scene does not
    // flood the log.
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(NullAudioTest, ClipCheckDecidesWhichClipsExist) {
    NullAudio picky([](std::string_view clip) { return clip == "bg"; });
    EXPECT_TRUE(picky.HasClip("bg"));
    EXPECT_FALSE(picky.HasClip("other"));
    EXPECT_FALSE(picky.HasClip(""));
}

TEST_F(NullAudioTest, VolumeIsClampedAndMuteKeepsIt) {
    const SourceId s = audio.CreateSource();
    EXPECT_EQ(audio.Volume(s), 1.0f);
    // Values are held to 0..1, so -1 gives 0 and 3 gives 1. NaN needs its own care: comparisons
    // with it are false, so a plain clamp would let it through.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [in, out] : cases) {
        audio.SetVolume(s, in);
        EXPECT_EQ(audio.Volume(s), out) << in;
    }
    audio.SetVolume(s, 0.5f);
    audio.SetMute(s, true);
    EXPECT_TRUE(audio.IsMuted(s));
    EXPECT_EQ(audio.Volume(s), 0.5f);
    // Starting a clip must not lift the mute, which belongs to the source and not to the clip.
    audio.Play(s, "bg");
    EXPECT_TRUE(audio.IsMuted(s));
}

TEST_F(NullAudioTest, UnknownSourcesAreLoggedAndIgnored) {
    audio.Play(0, "bg");
    audio.Play(42, "bg");
    audio.Stop(-1);
    audio.SetVolume(9, 1);
    EXPECT_FALSE(audio.IsPlaying(42));
    EXPECT_EQ(audio.Clip(42), "");
    // One line for each of the four commands; the two queries answer with a default and log
    // nothing.
    EXPECT_EQ(log.Count(), 4u);
}

TEST_F(NullAudioTest, PauseIsRemembered) {
    audio.SetPaused(true);
    EXPECT_TRUE(audio.Paused());
    audio.SetPaused(false);
    EXPECT_FALSE(audio.Paused());
}

TEST(AudioAccessor, InstalledAudioIsWhatCallersGetUntilReset) {
    auto mine = std::make_shared<NullAudio>();
    Audio::Set(mine);
    const SourceId s = Audio::Get().CreateSource();
    Audio::Get().Play(s, "bg", true);
    EXPECT_EQ(mine->Plays().size(), 1u);
    Audio::Reset();
    // `mine` still holds the old backend, so its address cannot have been reused and the
    // comparison is meaningful.
    EXPECT_NE(&Audio::Get(), mine.get());
    EXPECT_FALSE(Audio::Get().IsPlaying(s));
}
