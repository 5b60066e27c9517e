/*
 * Runs the fireworks object through whole shows and checks when it is visible and which clips it
 * starts. A recording audio backend stands in for real sound, so the order of plays can be read
 * back as clip names after each stretch of time. Both ways into a show are covered: an object that
 * was active and hid itself, and one that was inactive when the component was added.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/FireworksCtrl.h"
#include "support/GameFixture.h"

namespace {

class FireworksCtrlTest : public qvtest::GameFixture {
protected:
    // The backend is installed before the audio manager is created, so that the manager works with
    // it. Clearing the log last leaves just the plays the test itself causes.
    void SetUp() override {
        GameFixture::SetUp();
        audio = std::make_shared<engine::NullAudio>();
        engine::Audio::Set(audio);
        AudioManager::CreatAudioManager();
        audio->ClearLog();
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const auto& p : audio->Plays()) out.push_back(p.clip);
        return out;
    }

    std::shared_ptr<engine::NullAudio> audio;
};

TEST_F(FireworksCtrlTest, HidesWhenMadeThenShowsItsBurstsAndHidesAgain) {
    engine::GameObject* obj = engine::GameObject::Create("Fireworks");
    auto* fireworks = obj->AddComponent<FireworksCtrl>();
    Frames(1);
    EXPECT_FALSE(obj->activeSelf()) << "hidden from the start";

    // The second round proves that a show can be repeated on the same object, with the same clips
    // at the same times.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        audio->ClearLog();
        fireworks->ShowFireworks();
        EXPECT_TRUE(obj->activeSelf());
        RunFor(0.05f);
        EXPECT_EQ(Clips(), std::vector<std::string>{"firework_up"});
        RunFor(0.6f);
        EXPECT_EQ(Clips(), (std::vector<std::string>{"firework_up", "firework_up", "firework_explode2"}));
        RunFor(2.2f); // 2.85 s in
        EXPECT_TRUE(obj->activeSelf()) << "the last burst is still fading";
        EXPECT_EQ(Clips(), (std::vector<std::string>{"firework_up", "firework_up", "firework_explode2",
                                                     "firework_explode2", "firework_explode1"}));
        // This brings the total to 0.05 + 0.6 + 2.2 + 0.2 = 3.05 s, just past the moment of
        // hiding, while the check before it stood at 2.85 s.
        RunFor(0.2f);
        EXPECT_FALSE(obj->activeSelf()) << "hidden 2.95 s after it was shown";
    }
}

TEST_F(FireworksCtrlTest, ShownBeforeItWasEverActiveItPlaysItsShow) {
    engine::GameObject* obj = engine::GameObject::Create("Fireworks");
    // Inactive before the component is added, the object gets its first activation from
    // ShowFireworks. The hiding done at start must not run then, or the show would end at once.
    obj->SetActive(false);
    auto* fireworks = obj->AddComponent<FireworksCtrl>();
    fireworks->ShowFireworks();
    RunFor(1);
    EXPECT_TRUE(obj->activeSelf()) << "its first activation is the show, not the hiding";
    EXPECT_EQ(Clips().size(), 3u);
}

} // namespace
