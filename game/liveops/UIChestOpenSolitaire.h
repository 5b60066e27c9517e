#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/GameItem.h"

namespace engine {
class Animator;
class GameObject;
class SkeletonAnimation;
class Text;
} // namespace engine
class GameItems;
class GemEndPos;

// Presents one chest of the card side, a level chest or the star chest: the chest drops in,
// Open turns up its three cards, Claim closes the panel and pays them. The claim pays at the
// tap, once, and only while the chest is still due; the star chest's coins then only fly, so
// nothing that happens to their flight can pay again or lose the reward.
class UIChestOpenSolitaire : public UIBasePanel {
public:
    static constexpr int kCards = 3;
    static constexpr int kCoins = 8;
    static constexpr float kStarChestScale = 1.1f;
    static constexpr float kLevelChestScale = 0.8f;

    // 0 a level chest, anything else the star chest; set by the opener.
    static inline int chestType = 0;
    // Set by the level chest's own widget: its claim records the chest as opened, so it is
    // offered once. Other openers of a level chest (the quests' reward) leave it clear; each
    // entry takes it and clears it.
    static inline bool recordLevelChest = false;

    engine::Ref<engine::SkeletonAnimation> blueChestSA;
    engine::Ref<engine::SkeletonAnimation> purpleChestSA;
    engine::Ref<engine::GameObject> objButtonOpen;
    engine::Ref<engine::GameObject> objButtonClaim;
    std::array<engine::Ref<engine::Animator>, kCards> animatorCards;
    std::array<engine::Ref<GameItems>, kCards> gameItems;
    std::array<engine::Ref<engine::Text>, kCards> textItemCounts;

    void OnEnter() override;
    void OnExit() override;
    void OnButtonOpenTaped();
    void OnButtonClaimTaped();

    bool IsStarChest() const { return m_starChest; }
    // The level chest shown: the current level's chest.
    int ChestNumber() const { return m_chestNumber; }

private:
    enum class Stage { ShowingUp, ReadyToOpen, Opening, ReadyToClaim, Claimed };
    struct Reward {
        GameItem kind = GameItem::Coins;
        int count = 0;
    };

    engine::SkeletonAnimation* Chest() const;
    void ReadRewards();
    void ShowCard(int i);
    // The chest's rewards when it is still due, with the star chest emptied and a widget's level
    // chest recorded; false when it pays nothing.
    bool TakeRewards();
    engine::Coroutine ShowUp();
    engine::Coroutine Open();
    static engine::Coroutine FlyCoins(engine::Ref<GemEndPos> anchor);

    std::array<Reward, kCards> m_rewards{};
    Stage m_stage = Stage::ShowingUp;
    bool m_starChest = false;
    bool m_recordLevelChest = false;
    int m_chestNumber = 0;
};
