#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class SkeletonAnimation;
class Text;
} // namespace engine

// One win counter of the quest panel (3 or 10 wins) with its chest, its Collect button once
// full, and the time to the next midnight.
class QuestPassLevels : public engine::Component {
public:
    static constexpr const char* kRefresh = "RefreshContent";
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<engine::Text> textProgrees;
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::GameObject> objCollect;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Animator> animatorCollect;
    engine::Ref<engine::GameObject> objTextCollect;
    engine::Ref<engine::GameObject> objCheck;
    // 3 or 10: the counter shown and its goal.
    float passLevels = 3;
    engine::Ref<engine::SkeletonAnimation> chestSg;
    engine::Ref<engine::Animator> animator;
    bool isForIconDisplayUse = false;

    void RefreshContent();
    // The 3-win chest: the gems treasure box.
    void OnButtonCollect3LevelsTaped();
    // The 10-win chest: a level chest through the chest opening panel.
    void OnButtonCollectTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Goal() const { return static_cast<int>(passLevels); }
};
