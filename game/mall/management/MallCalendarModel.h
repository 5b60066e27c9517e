#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/app/UISuccessfullType.h"

// The mall's 30-day calendar: one claim per 24 hours of game clock along a fixed list of
// rewards that starts again after day 30. A claim stamps the time, pays the day and moves
// to the next day in one step.
class MallCalendarModel {
public:
    enum class DailyRewardType {
        Coins20 = 0,
        Coins45 = 1,
        Coins70 = 2,
        Boost2x1h = 3,
        Boost5x1h = 4,
        BoxRare = 5,
        BoxEpic = 6,
        BoxLegendary = 7,
        Booost10x10m = 8,
        GearGreen = 9,
        GearBlue = 10,
    };
    using D = DailyRewardType;

    static constexpr int kDays = 30;
    static constexpr const char* kIndexKey = "curIndex";
    static constexpr const char* kStartKey = "dailyStartTime";
    static constexpr std::array<DailyRewardType, kDays> kRewards = {
        D::Coins20, D::Coins45,  D::Boost2x1h, D::Coins45, D::Boost2x1h,    D::BoxRare, D::GearGreen, D::Coins20,
        D::Coins45, D::Boost5x1h, D::BoxRare,  D::Booost10x10m, D::Coins45, D::BoxEpic, D::Coins20,   D::Coins45,
        D::BoxRare, D::Coins20,  D::Coins45,   D::Coins70, D::GearBlue,     D::Coins20, D::Boost2x1h, D::BoxRare,
        D::Coins45, D::Booost10x10m, D::Coins45, D::BoxRare, D::Coins70,    D::BoxLegendary,
    };

    // The day to claim next, 0-29; a stored value outside that reads as day 1.
    static int CurrentIndex();
    // Seconds left of the wait (-1 or 0: a claim is possible).
    static float WaitSeconds();
    static bool CanClaim(float waitSeconds) { return waitSeconds <= 0; }
    // Claims the current day; none (nothing changed) while the wait runs.
    static std::optional<DailyRewardType> Claim();
    static void Grant(DailyRewardType reward);
    static std::string ContentText(DailyRewardType reward);
    static UISuccessfullType Icon(DailyRewardType reward);
};
