#pragma once
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The pop-up after a prestige: the multiplier before and now, and the reward coins flying to
// the counter. The coins were paid with the prestige's once-flag before it opened; the
// flight only shows them.
class UIPrestigeSuccessfull : public PanelSingleton<UIPrestigeSuccessfull> {
public:
    static constexpr float kCloseSeconds = 2;
    static constexpr float kCoinsAfter = 0.25f;

    int goldAddTimes = 10;
    int goldGoCount = 5;
    float interval = 0.2f;

    engine::Ref<engine::Text> textTitel;
    engine::Ref<engine::Text> textFromTimes;
    engine::Ref<engine::Text> textToTimes;
    engine::Ref<engine::GameObject> startPos;

    static void Register();

    void OnEnter() override;
    void RefreshContent() override;

private:
    engine::Coroutine ShowGold();
};
