#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/app/MonoSingleton.h"

// The mascot beside the board: greets the player, idles, and reacts to the level's turns.
class GameCharacter : public MonoSingleton<GameCharacter> {
public:
    engine::Ref<engine::SkeletonAnimation> saCharacter;
    // The picture that shows the pose of the animation playing.
    engine::Ref<engine::Image> body;

    // The idle animation for a draw r of 0 to 99.
    static const char* IdleFor(int r);
    // The sprite that draws an animation's pose.
    static const char* PoseSpriteFor(const std::string& animation);
    // The clips a mascot template gives its skeleton, with their lengths.
    static void DefineClips(engine::SkeletonAnimation& skeleton);

    void ShowIdleAnimation();
    void ShowWinAnimation() { PlayLooping("win"); }
    void ShowFailedAnimation() { PlayLooping("fail"); }
    void ShowScaredAnimation() { PlayLooping("scared"); }
    void ShowGoodAnimation() { PlayThenIdle("make_fist"); }
    void ShowGreatAnimation() { PlayThenIdle("happy"); }
    void ShowWonderfulAnimation() { PlayThenIdle("clap"); }
    void ShowMissAnimation() { PlayThenIdle("prompt"); }
    void ShowGuideAnimation() { PlayThenIdle("prompt_point_down"); }
    void ShowGiveUpAnimation();
    void ShowSleepAnimation();

protected:
    void Start() override;

private:
    void ShowPose(const std::string& animation);
    void PlayLooping(const std::string& name);
    void PlayThenIdle(const std::string& name);
    // Plays `name` once and then `then` (idle when empty).
    void PlayThen(const std::string& name, const std::string& then);
};
