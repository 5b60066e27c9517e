#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The loader of the loading scene: prepares the current mall, creates the
// lasting services and the object pools, loads the game scene in the
// background and, on the first pass of the process, spends the wait
// instantiating the large templates once and filling the pools.
class Loading : public engine::Component {
public:
    static constexpr const char* kNextScene = "scene_game";
    static constexpr float kStepWait = 0.01f;
    static constexpr float kWaitPerStep = 0.12f;
    static constexpr float kProgressScale = 0.89f;
    static constexpr float kActivateAt = 0.99f;
    static constexpr int kPooledCards = 39;
    static constexpr int kPooledFloors = 30;
    static constexpr float kPoolReturnDelay = 0.1f;

    // The first pass has warmed the templates and filled the pools; never reset.
    static inline bool IsPoolInit = false;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textLoading;
    engine::Ref<engine::Text> textTips;

    float progressValue = 0;
    float wait = 0;

    // The warm-up work of one step; nothing for steps past the table.
    static void WarmUp(int step);
    // Loads a template and instantiates it under an inactive holder; the holder, or none
    // when the template is missing.
    static engine::GameObject* MakeInactive(const std::string& path);

protected:
    void Start() override;

private:
    engine::Coroutine LoadScene();
    void SetTexts();
    static void CreatePools();

    std::shared_ptr<engine::AsyncOperation> async;
};
