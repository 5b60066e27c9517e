/*
 * Tests AudioManager against a NullAudio that records each play call instead of sounding, and a
 * fake clock that moves only when told. Most tests go through Create, which clears the log after
 * the manager has started its music, so the counts that follow cover only the test's own calls.
 * Sources are compared by slot to show which one of a ring a new effect takes over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/AudioManager.h"
#include "support/GameFixture.h"

namespace {

using engine::NullAudio;

class AudioManagerTest : public qvtest::GameFixture {
protected:
    // The audio and the clock go in after the base set-up and before any manager exists, because
    // creating one already plays music and notes the time.
    void SetUp() override {
        GameFixture::SetUp();
        audio = std::make_shared<NullAudio>();
        engine::Audio::Set(audio);
        clock = std::make_shared<engine::FakeDeviceClock>();
        engine::DeviceClock::Set(clock);
    }

    AudioManager* Create() {
        AudioManager::CreatAudioManager();
        AudioManager* m = AudioManager::Instance();
        // Drops the "bg" play that creation makes while music is on; the source itself keeps
        // playing.
        audio->ClearLog();
        return m;
    }
    // Counts the plays logged since the last ClearLog, including those that a later effect has cut
    // off.
    int PlaysOf(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio->Plays()) n += p.clip == clip;
        return n;
    }

    std::shared_ptr<NullAudio> audio;
    std::shared_ptr<engine::FakeDeviceClock> clock;
};

TEST_F(AudioManagerTest, CreationLoopsTheMusicAtHalfVolumeOnceAndSurvivesSceneLoads) {
    engine::SceneManager::Get().Register("next", [] {});
    AudioManager::CreatAudioManager();
    AudioManager* m = AudioManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(audio->Plays().size(), 1u);
    EXPECT_EQ(audio->Plays()[0], (NullAudio::PlayCall{m->musicSource(), "bg", true}));
    EXPECT_FLOAT_EQ(audio->Volume(m->musicSource()), 0.5f);
    EXPECT_EQ(audio->SourceCount(), 11u);

    // A second call must keep the same instance and add no sources.
    AudioManager::CreatAudioManager();
    EXPECT_EQ(AudioManager::Instance(), m);
    EXPECT_EQ(audio->SourceCount(), 11u);

    engine::SceneManager::Get().LoadScene("next");
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), m);
    EXPECT_TRUE(audio->IsPlaying(m->musicSource()));
}

TEST_F(AudioManagerTest, SixthEffectOfAFrameCutsTheFirst) {
    AudioManager* m = Create();
    for (const char* name : {"e1", "e2", "e3", "e4", "e5", "e6"}) m->PlayEffect(name);
    const auto& ring = m->effectSources();
    ASSERT_EQ(audio->Plays().size(), 6u);
    EXPECT_EQ(audio->Plays()[5].source, ring[0]);
    EXPECT_EQ(audio->Clip(ring[0]), "e6");
    // Slots 1 to 4 still hold e2 to e5; only slot 0 was taken again.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(audio->Clip(ring[i]), "e" + std::to_string(i + 1));
}

TEST_F(AudioManagerTest, SeparateEffectsHaveTheirOwnRing) {
    AudioManager* m = Create();
    // Five plays fill the ordinary ring, so one more there would cut the first. The separate
    // effect must leave all five playing.
    for (int i = 0; i < 5; ++i) m->PlayEffect("ordinary");
    m->PlayEffectSeparate("star");
    EXPECT_EQ(audio->Plays().back().source, m->separateSources()[0]);
    for (auto s : m->effectSources()) EXPECT_TRUE(audio->IsPlaying(s));
}

TEST_F(AudioManagerTest, MissingEffectClipStillTakesItsTurnOnTheRing) {
    AudioManager* m = Create();
    audio->MarkMissing("ghost");
    m->PlayEffect("ghost");
    m->PlayEffect("real");
    EXPECT_FALSE(audio->IsPlaying(m->effectSources()[0]));
    EXPECT_EQ(audio->Clip(m->effectSources()[1]), "real");
}

struct FallCase {
    double firstAfterCreate; // seconds
    double gap;              // seconds, may be negative (clock set back)
    int plays;
};

// Each FallCase runs as its own test with a fresh manager and clock.
class ItemFallThrottle : public AudioManagerTest, public ::testing::WithParamInterface<FallCase> {};

// The limit itself is allowed: a repeat after 0.099 seconds is dropped and one after 0.100 plays.
// With a first fall 0.050 seconds after creation that one is dropped, and the second, 0.150 after
// creation, plays, which leaves one play.
TEST_P(ItemFallThrottle, DropsARepeatWithin100Ms) {
    const FallCase c = GetParam();
    AudioManager* m = Create();
    clock->Advance(c.firstAfterCreate);
    m->PlayEffect("ItemFall");
    clock->Advance(c.gap);
    m->PlayEffect("ItemFall");
    EXPECT_EQ(PlaysOf("ItemFall"), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ItemFallThrottle,
                         ::testing::Values(FallCase{1.0, 0.050, 1}, FallCase{1.0, 0.100, 2}, FallCase{1.0, 0.099, 1},
                                           // The creation time counts as the last fall.
                                           FallCase{0.050, 0.100, 1},
                                           // A clock set back an hour does not silence the effect.
                                           FallCase{1.0, -3600.0, 2}));

TEST_F(AudioManagerTest, ThrottleLeavesOtherEffectsAlone) {
    AudioManager* m = Create();
    m->PlayEffect("flip_card");
    m->PlayEffect("flip_card");
    EXPECT_EQ(PlaysOf("flip_card"), 2);
}

TEST_F(AudioManagerTest, SoundOffSilencesBothRingsButNotTheMusic) {
    AudioManager* m = Create();
    m->SetSound(false);
    m->PlayEffect("a");
    m->PlayEffectSeparate("b");
    EXPECT_TRUE(audio->Plays().empty());
    // The sound switch governs effects only, so the music call still logs a play.
    m->PlayMusic("bg");
    EXPECT_EQ(PlaysOf("bg"), 1);
    m->SetSound(true);
    m->PlayEffect("a");
    EXPECT_EQ(PlaysOf("a"), 1);
}

TEST_F(AudioManagerTest, SetMusicOnRestartsBgAndOffStopsIt) {
    AudioManager* m = Create();
    // Music was already on and playing, yet setting it on again starts "bg" once more.
    m->SetMusic(true);
    ASSERT_EQ(audio->Plays().size(), 1u);
    EXPECT_EQ(audio->Plays()[0], (NullAudio::PlayCall{m->musicSource(), "bg", true}));

    m->SetMusic(false);
    EXPECT_FALSE(audio->IsPlaying(m->musicSource()));
    // With music off this request logs nothing; the single play counted below is the one from
    // SetMusic(true).
    m->PlayMusic("bg");
    EXPECT_EQ(PlaysOf("bg"), 1);
}

TEST_F(AudioManagerTest, MissingMusicClipKeepsTheOldMusic) {
    AudioManager* m = Create();
    audio->MarkMissing("nope");
    m->PlayMusic("nope");
    EXPECT_TRUE(audio->Plays().empty());
    EXPECT_EQ(audio->Clip(m->musicSource()), "bg");
    EXPECT_TRUE(audio->IsPlaying(m->musicSource()));
}

TEST_F(AudioManagerTest, SwitchesPersistAndMusicOffAtStartLoadsNoClip) {
    EXPECT_TRUE(AudioManager::IsSoundOn());
    EXPECT_TRUE(AudioManager::IsMusicOn());
    AudioManager* m = Create();
    m->SetSound(false);
    m->SetMusic(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::Get().GetInt("sound", -1), 0);
    EXPECT_EQ(engine::Prefs::Get().GetInt("music", -1), 0);

    // Acts as a restart: the manager is made anew on a fresh, empty log, and the switches must
    // come back from the stored values.
    engine::Engine::Reset();
    audio = std::make_shared<NullAudio>();
    engine::Audio::Set(audio);
    AudioManager::CreatAudioManager();
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_FALSE(AudioManager::IsSoundOn());
    EXPECT_FALSE(AudioManager::IsMusicOn());
    EXPECT_TRUE(audio->Plays().empty());

    // Switching on has to start "bg" itself, since creation with music off played nothing.
    AudioManager::Instance()->SetMusic(true);
    EXPECT_EQ(engine::Prefs::Get().GetInt("music", -1), 1);
    EXPECT_EQ(PlaysOf("bg"), 1);
}

} // namespace
