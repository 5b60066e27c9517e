#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"

// The rank-up panel, shown from the finish view's win-panel list: the old rank turns into the
// new one with the frame and avatar it unlocks, and Claim refills the lives and pays 20 blue
// gems, once for each rank gained.
class UILevelUP : public UIBasePanel {
public:
    static constexpr int kClaimGems = 20;
    static constexpr int kNewFrameText = 84;
    static constexpr float kChangeAt = 0.6f;
    static constexpr float kFillSeconds = 1.1f;

    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::GameObject> objNewFrame;
    engine::Ref<engine::Text> textNextNewFrameLevel;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> imageAvatar;
    // The stored level this panel celebrates reaching.
    int shownLevel = 1;

    // Queues as many rank-up panels as rank-ups wait unclaimed, counting those queued already.
    static void QueueRankUps();
    // The rank that unlocks the next frame after reaching stored level `level`.
    static int NextFrameRank(int level) { return level + 6 - (level + 1) % 5; }

    void OnEnter() override;
    void LevelChange();
    void OnButtonClaimTaped();
    void OnCloseAnimationFinshied() override;

private:
    engine::Coroutine Animate();
};
