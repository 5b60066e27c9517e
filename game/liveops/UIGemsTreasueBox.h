#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/UIPanelSingleton.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Text;
} // namespace engine

// Pick-a-chest: of three closed chests the player opens one for 16 to 31 coins, and each
// watched video lets one more be opened, until all three are. Nothing is kept between
// showings.
class UIGemsTreasueBox : public UIPanelSingleton<UIGemsTreasueBox> {
public:
    static constexpr int kChests = 3;
    static constexpr int kCoinsMin = 16;
    static constexpr int kCoinsMax = 31;
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kShowSeconds = 1.3f;
    static constexpr float kPayDelay = 1;

    engine::Ref<engine::GameObject> objButtonWatch;
    engine::Ref<engine::GameObject> objButtonClose;
    engine::Ref<engine::GameObject> objButtonNext;
    engine::Ref<engine::GameObject> transformGemsToAdd;
    engine::Ref<engine::Text> textGemsAddCount;
    std::array<engine::Ref<engine::SkeletonAnimation>, kChests> saChests;
    std::array<engine::Ref<engine::Button>, kChests> buttonsOpenChest;
    std::array<bool, kChests> isChestOpened{};
    bool couldOpen1Chest = true;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonChestOpenTaped(int index);
    void OnButtonOpenMoreTaped();
    // The video was watched: one more chest may be opened.
    void VideoFinished();

private:
    engine::Coroutine Reward(int index);
    // Pays the drawn coins once, whether the reward runs to its end or the panel goes first.
    void PayPending();
    void SetButtons(int opened);

    int m_pendingCoins = 0;
};
