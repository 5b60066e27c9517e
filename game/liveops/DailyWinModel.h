#pragma once
#include <array>

#include "engine/core/Subscription.h"
#include "game/app/BaseSingleton.h"
#include "game/app/DateTime.h"
#include "game/app/GameClock.h"
#include "game/cardgame/progression/GameItem.h"
#include "game/liveops/RewardItems.h"

// The daily win: the first level won on a calendar day of the game clock earns a sticker, and
// a card of six stickers is exchanged for a reward box. A win is dated, so it earns the sticker
// of its own day only (once), and survives a restart that day. A full card takes no further
// sticker and is never emptied except by its claim; a claimed reward waits until the box pays it.
class DailyWinModel : public BaseSingleton<DailyWinModel> {
public:
    static constexpr int kOpenLevel = 11;
    static constexpr int dailyWinMaxCount = 6;
    static constexpr const char* kFirstWinKey = "DailydayFirstWin";
    static constexpr const char* kWinDayKey = "DailydayFirstWinDay";
    static constexpr const char* kCountKey = "DailyCount";
    static constexpr const char* kYearKey = "DailyWinTimeYear";
    static constexpr const char* kDayOfYearKey = "DailyWinTimeDayofYear";
    static constexpr const char* kPendingKey = "DailyWinRewardPending";

    static constexpr std::array<GameItem, 4> itemList{GameItem::Turnover, GameItem::Fireworks, GameItem::Add3Cards,
                                                      GameItem::Wild};
    static constexpr std::array<int, 4> itemCountList{0, 1, 1, 1};
    static constexpr std::array<int, 4> unlimitedSecondsList{3600, 0, 0, 0};

    RewardItems rewards;

    DailyWinModel();

    // Level 11 is open and the game clock has the server time.
    bool IsValid() const;
    // Stored only while the feature is valid; a win is stamped with the game clock's day.
    void SetFirstWin(bool isWin) const;
    // A win of today that has not earned its sticker yet.
    bool IsFirstWin() const;
    int GetFirsrtWinCount() const;
    // Adds `count` (never below 0); whether the card is now full.
    bool ChangeFirstWinCount(int count) const;
    // A sticker is due now. A new year empties a card that is not full.
    bool IsDailyFirstWin() const;
    // Today already has its sticker.
    bool IsCollectSticker() const;
    void SetDailyWineTime(const DateTime& time = GameClock::Now()) const;
    // At the server time's arrival: a new year empties a card that is not full.
    void SetDailyWinState() const;

    // Puts today's sticker on the card and uses up its win; the slot it went to, or -1 when
    // none was due.
    int AddDailyWinCount() const;
    // Empties a full card into a pending reward; whether a reward waits for the box.
    bool ClaimCard() const;
    bool HasPendingReward() const;
    // Pays the pending reward once; false when none waits.
    bool GrantReward() const;

private:
    engine::Subscription m_timeArrived;
};
