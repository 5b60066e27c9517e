#pragma once
#include <array>

#include "engine/core/Subscription.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/progression/GameItem.h"
#include "game/liveops/RewardItems.h"

// The card side's seven-day login calendar on the game clock. Each calendar day the game is
// used moves the login day one step; each login day's boosters are taken once. After day 7,
// and at a new year, the cycle starts again at day 1 with nothing taken.
class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
public:
    static constexpr int openLevel = 6;
    static constexpr int kDays = 7;
    static constexpr int kEntries = 12;
    static constexpr const char* kYearKey = "DailyLoginYear";
    static constexpr const char* kDayOfYearKey = "DailyTimeDay";
    static constexpr const char* kDayKey = "DailyDay";
    static constexpr const char* kBonusKey = "DailyDayBonus";

    static constexpr std::array<GameItem, kEntries> itemList{
        GameItem::Turnover, GameItem::Wild,     GameItem::AddJoker, GameItem::Turnover,
        GameItem::Wild,     GameItem::Turnover, GameItem::Wild,     GameItem::Fireworks,
        GameItem::Undo,     GameItem::Wild,     GameItem::Turnover, GameItem::Add3Cards};
    static constexpr std::array<int, kEntries> itemCountList{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, kEntries> unlimitedSecondsList{};

    // The game clock has the server time; it never turns false again.
    bool isShowDailyLogin = false;
    RewardItems rewardItems;

    DailyLoginModel();

    // More levels are open than the calendar's opening level.
    bool IsValid() const;
    // The login day, 1 to 7. The first call on a new calendar day steps it; before the server
    // time has set the game clock the stored day is kept, since the device's own date may be
    // anything.
    int GetDailyDay();
    bool GetBonusCollected(int dayIndex) const;
    void SetBonusCollected(int dayIndex, bool isCollected = true);
    // Pays the rewards of `dayIndex` and marks it taken; false, paying nothing, when it was
    // already taken or is no login day.
    bool CollectBonus(int dayIndex);
    // Whole seconds to the game clock's next midnight.
    int GetDailyRewardNextTime() const;
    void ShowDailyLoginState();

    // Reward entries of a login day: where they start and how many (1, 2 or 3).
    static int FirstEntry(int day);
    static int EntryCount(int day);

private:
    static void ClearBonuses();

    engine::Subscription m_timeArrived;
};
