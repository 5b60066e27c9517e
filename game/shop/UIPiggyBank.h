#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Animator;
class Button;
class SkeletonAnimation;
class Text;
} // namespace engine

// The piggy bank's panel: what the current piggy holds, and its buy button while it can be
// bought. It is one of the level end's win panels, queued by the piggy model.
class UIPiggyBank : public UIPanelSingleton<UIPiggyBank> {
public:
    static constexpr int kTitleText = 67, kContentText = 68;

    engine::Ref<engine::Text> textBold, textInfo, textGemsCount;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Animator> buttonAnimator;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphicPiggy;

    // The purchase grant: pays the piggy's gems and moves on to the next piggy, but only while
    // the piggy can be bought; any other report changes nothing.
    static void NotifyUserHaveBought();

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
    void RefreshContent() override;
    void OnButtonCollectTaped();
};
