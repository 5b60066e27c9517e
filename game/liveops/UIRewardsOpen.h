#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/PanelSingleton.h"
#include "game/app/UIPanelType.h"
#include "game/cardgame/progression/GameItem.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine
class Rewards;

// The reward box: a chest opens, the rewards fly out one tile after the other, and the claim
// pays them. Its only source is the daily-win card, whose model keeps a claimed reward until
// the box pays it, so a box left unclaimed pays at its next opening and a second claim never.
class UIRewardsOpen : public PanelSingleton<UIRewardsOpen> {
public:
    static constexpr const char* kOpenAnimation = "oppen2";
    static constexpr float kChestSeconds = 0.8f;
    static inline UIPanelType panelType = UIPanelType::UIDailyWin;

    std::vector<GameItem> items;
    std::vector<int> itemsCount;
    std::vector<int> itemsUnlimitedSeconds;
    std::vector<engine::Ref<Rewards>> rewardItems;
    engine::Ref<engine::SkeletonAnimation> rewardsBox;
    engine::Ref<engine::GameObject> claimBtn;

    static void Register();
    // Where tile `index` of `count` settles.
    static engine::Vec2 SlotOf(int index, int count);

    void OnEnter() override;
    // The claim button.
    void ClosePanel();

private:
    engine::Coroutine OpenSequence();
    engine::Coroutine ShowTile(int index);
    void DestroyTiles();
};
