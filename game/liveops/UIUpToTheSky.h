#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Slider;
class Text;
} // namespace engine
class UpSkyItem;

// The ladder's panel: the steps below the one reached in colour, the slider climbing to it,
// a word of praise and the window's countdown. Only the map entry opens it; the home queue
// asks and is always told no, because the event is switched off.
class UIUpToTheSky : public UIBasePanel {
public:
    static constexpr float kStepGap = 0.22f;
    static constexpr float kFirstStep = 0.07f;
    static constexpr float kClimbSeconds = 0.8f;
    static constexpr int kPraiseTextBase = 181;
    static constexpr int kPraiseSteps = 4;

    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Text> textLevel;
    std::vector<engine::Ref<UpSkyItem>> items;
    engine::Ref<engine::Slider> slider;

    UIUpToTheSky();

    static bool TryToShow();
    static float StepPosition(int step) { return static_cast<float>(step) * kStepGap + kFirstStep; }

    void OnEnter() override;
    void OnExit() override;
    void OnCloseAnimationFinshied() override;
    void RefreshTime();

private:
    void ShowPraise(int step);
    void Climb(int step);
};
