#pragma once
#include <string>

#include "game/app/BaseSingleton.h"

// The simulated weekly race. So far its gate and the count of levels first won this week; the
// rivals, ranks and rewards are not yet.
class WeeklyRaceModel : public BaseSingleton<WeeklyRaceModel> {
public:
    static constexpr const char* kPassedKeyPrefix = "user_weekly_level_passed_";
    static constexpr int kOpenLevels = 18;

    // The network time has arrived and more than 18 levels are open.
    bool IsValid() const;

    // "user_weekly_level_passed_<year>_<day of year / 7>" of the game clock's date.
    static std::string WeekKey();
    void NotifyPassNewLevel() const;
    int LevelsPassedThisWeek() const;
};
