#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class SkeletonAnimation;
}

// The heart that bursts when a life is lost, shown right after the life is taken; it closes
// itself once the burst is over.
class UIBreakHeart : public UIBasePanel {
public:
    static constexpr const char* kAnimation = "animation";
    static constexpr float kBreakSoundSeconds = 1.39f;
    static constexpr float kFinishSeconds = 1.6f;

    engine::Ref<engine::SkeletonAnimation> sg;

    void OnEnter() override;
    void PlayeBreakSound();
    void Finish();

protected:
    void Awake() override;
};
