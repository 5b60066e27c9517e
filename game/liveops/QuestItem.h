#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine
class GameItems;
struct Quest;

// The current quest on screen: its goal, progress bar, time left and reward, with Claim once
// the goal is met in time and the time-up face (with Dismiss) once the time has run out. The
// compact variant shows the bar and the reward alone.
class QuestItem : public engine::Component {
public:
    static constexpr const char* kRefresh = "RefreshContent";

    engine::Ref<GameItems> gameItems;
    engine::Ref<engine::Text> textRewardCount;
    engine::Ref<engine::Text> TextGoal;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::GameObject> objLeftNormal;
    engine::Ref<engine::GameObject> objLeftClock;
    engine::Ref<engine::GameObject> objSlider;
    engine::Ref<engine::GameObject> objRightNormal;
    engine::Ref<engine::GameObject> objRightTimeUp;
    engine::Ref<engine::GameObject> objRightNormalTime;
    engine::Ref<engine::GameObject> objRightNormalComplete;
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Button> buttonDismiss;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Animator> animatorClaim;
    engine::Ref<engine::Animator> animator;
    bool isForIconDisplayUse = false;

    // "Clear 10 J cards from game table" and the like, in the current language.
    static std::string GoalText(const Quest& quest);

    void RefreshContent();
    void OnButtonClaimTaped();
    void OnButtonDismissTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRunning(const Quest& quest, int progress, int left);
    void ShowTimeUp();
    void SetCompactAnimation(bool on);
};
