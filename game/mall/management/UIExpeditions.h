#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/PanelSingleton.h"
#include "game/mall/management/ExpeditionModel.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine
class ExpeditionItemController;
class ExpeditionListController;

// The studio: the running project, the offers to choose from, and the collection of a
// finished project, whose rewards are paid at the tap and then shown one by one.
class UIExpeditions : public PanelSingleton<UIExpeditions> {
public:
    static constexpr int kUnlockFloors = 6;
    static constexpr float kRewardSeconds = 3;

    engine::Ref<engine::GameObject> lockedOverlay;
    engine::Ref<engine::GameObject> selectView;
    engine::Ref<ExpeditionItemController> runningView;
    engine::Ref<ExpeditionListController> list;
    engine::Ref<engine::SkeletonAnimation> studio;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> buttonCollect;

    static void Register();

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void RefreshContent() override;

    void OnButtonSelectExpeditionTaped();
    void OnButtonStartTaped(int index);
    void OnButtonCollectTaped();

private:
    engine::Coroutine RewardItems(std::vector<ExpeditionModel::Reward> rewards);
    void SetStudio(bool working);
};
