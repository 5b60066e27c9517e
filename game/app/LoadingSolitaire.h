#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Image.h"

// The card-side loader: a first-time player is sent once to the story, everyone else to the
// game scene. Its warm-up is shorter than the mall loader's and it makes no pools.
class LoadingSolitaire : public engine::Component {
public:
    static constexpr const char* kStoryShownKey = "has_show_story";
    static constexpr float kStepWait = 0.1f;
    static constexpr float kWaitPerStep = 0.2f;
    static constexpr float kFillScale = 0.9f;
    static constexpr float kActivateAt = 0.89f;

    // Chosen again each time a loader is made.
    static inline std::string nextScene = "scene_game";
    // Its own flag, independent of the mall loader's.
    static inline bool IsPoolInit = false;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> fill;

    float progressValue = 0;
    float wait = 0;

    // The template warmed at one step; empty past the table.
    static const char* WarmUpTemplate(int step);

protected:
    void Awake() override;
    void Start() override;

private:
    static void ChooseNextScene();
    engine::Coroutine LoadScene();

    std::shared_ptr<engine::AsyncOperation> async;
};
