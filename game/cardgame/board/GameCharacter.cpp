/*
 * Runs the mascot as a chain of one-shot animations on a single track. PlayThen starts a clip and,
 * when it completes, its listener picks the follow-up: another clip, a looping fail, or a random
 * idle that chains into the next idle. Each clip that starts also sets the matching still picture
 * through ShowPose. The looping reactions set no follow-up, so they hold until another animation
 * is asked for.
 */
#include "game/cardgame/board/GameCharacter.h"

#include "engine/anim/TrackEntry.h"
#include "engine/platform/Random.h"

namespace {
constexpr int kTrack = 0;
}

const char* GameCharacter::IdleFor(int r) {
    // The limits are cumulative, so out of 100 draws normal has 70, look_d and look_r have 5 each,
    // and the two others 10 each; r = 77 gives look_r.
    if (r < 70) return "normal";
    if (r < 75) return "look_d";
    if (r < 80) return "look_r";
    if (r < 90) return "normal_glass";
    return "normal_map";
}

const char* GameCharacter::PoseSpriteFor(const std::string& animation) {
    static const std::pair<const char*, const char*> poses[] = {
        {"win", "mascot_happy"},     {"happy", "mascot_happy"},   {"clap", "mascot_happy"},
        {"make_fist", "mascot_happy"}, {"greet", "mascot_happy"}, {"fail", "mascot_sad"},
        {"give_up", "mascot_sad"},   {"scared", "mascot_scared"}, {"sleepy", "mascot_sleep"},
        {"sleepy2", "mascot_sleep"}, {"prompt", "mascot_point"},  {"prompt_point_down", "mascot_point"},
    };
    for (const auto& [name, sprite] : poses)
        if (animation == name) return sprite;
    // Names without an entry, such as enter and the idle clips, get the neutral picture.
    return "mascot_normal";
}

void GameCharacter::DefineClips(engine::SkeletonAnimation& skeleton) {
    const std::pair<const char*, float> clips[] = {
        {"enter", 1.0f},   {"greet", 1.2f},     {"normal", 2.0f},     {"look_d", 1.5f},  {"look_r", 1.5f},
        {"normal_glass", 2.0f}, {"normal_map", 2.0f}, {"win", 1.0f}, {"fail", 1.0f},     {"scared", 0.8f},
        {"make_fist", 1.0f}, {"happy", 1.2f},    {"clap", 1.2f},       {"prompt", 1.0f},  {"prompt_point_down", 1.0f},
        {"give_up", 1.2f}, {"sleepy", 2.0f},     {"sleepy2", 2.0f},
    };
    for (const auto& [name, seconds] : clips) skeleton.DefineAnimation(name, seconds);
}

void GameCharacter::Start() {
    if (!saCharacter) saCharacter = engine::Ref<engine::SkeletonAnimation>(GetComponentInChildren<engine::SkeletonAnimation>(true));
    // Subscribed before the first clip is played, so that enter already sets a picture.
    if (auto* skeleton = saCharacter.Get())
        skeleton->started.Add(this, [this](engine::TrackEntry& e) { ShowPose(e.animation); });
    PlayThen("enter", "greet");
}

void GameCharacter::ShowPose(const std::string& animation) {
    if (auto* image = body.Get()) image->SetSprite(PoseSpriteFor(animation));
}

void GameCharacter::ShowIdleAnimation() { PlayThen(IdleFor(engine::Random::Range(0, 100)), {}); }

void GameCharacter::ShowGiveUpAnimation() { PlayThen("give_up", "fail"); }

void GameCharacter::ShowSleepAnimation() { PlayThenIdle(engine::Random::Range(0, 2) == 0 ? "sleepy" : "sleepy2"); }

void GameCharacter::PlayLooping(const std::string& name) {
    if (auto* skeleton = saCharacter.Get()) skeleton->SetAnimation(kTrack, name, true);
}

void GameCharacter::PlayThenIdle(const std::string& name) { PlayThen(name, {}); }

void GameCharacter::PlayThen(const std::string& name, const std::string& then) {
    engine::SkeletonAnimation* skeleton = saCharacter.Get();
    if (!skeleton) return;
    auto entry = skeleton->SetAnimation(kTrack, name, false);
    if (!entry) return;
    engine::Ref<GameCharacter> self(this);
    // The follow-up hangs on this play's entry. From Start the chain is enter, greet, then idle
    // after idle; give_up ends in fail, which loops and starts nothing further.
    entry->completed.Add(this, [self, then](engine::TrackEntry&) {
        GameCharacter* c = self.Get();
        if (!c) return;
        if (then.empty()) c->ShowIdleAnimation();
        else if (then == "fail") c->PlayLooping(then);
        else c->PlayThen(then, {});
    });
}
