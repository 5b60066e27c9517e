#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/app/GUIDE_TYPE.h"
#include "game/app/MonoSingleton.h"

namespace engine {
class GameObject;
}

// The pointing hand of the mall tutorial: it points at the target of the highest step that is
// ready and not finished, and hides when no such step has a target.
class UIGuide : public MonoSingleton<UIGuide> {
public:
    // Targets by step; some are written at run time by the panels that show them, which then
    // announce the step change so that the hand moves at once.
    std::array<engine::Ref<engine::GameObject>, kGuideTypeCount> guideTransforms;
    engine::Ref<engine::GameObject> skeletonGraphic;

    // The step the hand points at, or -1: the highest pending step with a target.
    static int PointedStep(const std::array<bool, kGuideTypeCount>& hasTarget);
    void RefreshGuide();

protected:
    void Start() override;

private:
    void FindStationTargets();
    void PlaceOn(engine::GameObject& hand, engine::GameObject& target);
};
