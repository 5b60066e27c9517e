#pragma once
#include "engine/core/Subscription.h"
#include "game/app/BaseSingleton.h"

// The card side's seven-day login calendar. So far the day and the collected bonuses that the
// home view's pop-up queue reads; the panel and its rewards are not built yet.
class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
public:
    static constexpr int openLevel = 6;
    static constexpr int kDays = 7;
    static constexpr const char* kBonusKey = "DailyDayBonus";
    static constexpr const char* kDayKey = "DailyDayIndex";
    static constexpr const char* kDateKey = "DailyDayDate";

    DailyLoginModel();

    // The game clock has the network time.
    bool isShowDailyLogin = false;

    // More levels are open than the calendar's opening level.
    bool IsValid() const;
    bool GetBonusCollected(int dayIndex) const;
    void SetBonusCollected(int dayIndex);
    // The login day, 1 to 7; the first call of a new calendar day moves it on by one, and after
    // day 7 or at a new year it starts again at day 1 with no bonus collected.
    int GetDailyDay();
    void ShowDailyLoginState();

private:
    engine::Subscription m_timeArrived;
};
