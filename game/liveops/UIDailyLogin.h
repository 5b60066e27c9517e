/*
 * Keeps the template's slots next to the state that one opening passes from method to method.
 * Arrays sized kDays are indexed by day minus one, and those sized kEntries by reward entry, of
 * which a day can have more than one.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/PanelSingleton.h"
#include "game/cardgame/progression/GameItem.h"
#include "game/liveops/DailyLoginModel.h"

namespace engine {
class GameObject;
class Image;
class ParticleEmitter;
class Text;
} // namespace engine
class GameItems;
class RewardItems;
class Rewards;

namespace RovuvazodOdudiRuzo {

// The card side's seven-day login calendar. Opened with today's reward untaken it drops in a
// gift box that opens on today's boosters, which the collect button pays once.
class UIDailyLogin : public PanelSingleton<UIDailyLogin> {
public:
    static constexpr int kDays = DailyLoginModel::kDays;
    static constexpr int kEntries = DailyLoginModel::kEntries;
    static constexpr int kDayText = 206, kTodayText = 207, kNextRewardText = 208;

    std::array<engine::Ref<engine::Image>, kDays> dailyBorders;
    std::array<engine::Ref<engine::Image>, kDays> rewardsVariety;
    std::array<engine::Ref<engine::Image>, kDays> checks;
    std::array<engine::Ref<engine::GameObject>, kDays> objCurrents;
    std::array<engine::Ref<engine::Text>, kDays> daysText;
    std::array<engine::Ref<engine::GameObject>, kEntries> transformGameItemsCreatePos;
    engine::Ref<engine::GameObject> rewardsPanel;
    engine::Ref<engine::Image> rewardImg;
    // Sprite names of the closed and the open box, one pair for each day.
    std::array<std::string, kDays> rewardClose;
    std::array<std::string, kDays> rewardOpen;
    engine::Ref<engine::GameObject> giftsPos;
    engine::Ref<engine::ParticleEmitter> particleOpenbox;
    engine::Ref<engine::GameObject> collectBtn;
    engine::Ref<engine::GameObject> bttonClose;
    engine::Ref<engine::Text> timeText;

    // One Ref for each entry position, in entry order; a Ref is empty where no icon could be made.
    std::vector<engine::Ref<GameItems>> gameItem;
    std::vector<engine::Ref<GameItems>> gameItemsToday;
    // Today's boosters, taken from the icons by OpenRewards; each becomes one gift.
    std::vector<GameItem> item;
    // Counts from 1, and is read from the model again on each entry.
    int dayIndex = 1;
    std::vector<engine::Ref<Rewards>> gifts;
    // Points into the model, which owns the list; null until CreateOnce has run.
    const RewardItems* rewardItems = nullptr;

    // "Next reward in 5H 07M 09S".
    static std::string TimeText(int seconds);

    void OnEnter() override;
    void ShowTime();
    void CollectBonus();

private:
    void CreateOnce();
    void CheckGameItems();
    void RefreshGameItemsToday();
    void ShowEntriesBeforeToday();
    void ShowGiftState();
    void OpenRewards();
    void StartRewardsAni();
    void DestroyGifts();
    void ShowEntry(int entry, bool on);
    engine::Coroutine RewardsAni(std::string closed, std::string open);

    bool m_created = false;
};

} // namespace RovuvazodOdudiRuzo
