#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/app/DateTime.h"
#include "game/liveops/GamePlayer.h"

// The simulated weekly race: the player's levels first won this week against 25 made-up
// opponents whose scores follow a table of end-of-day scores, rising hour by hour on the
// game clock and starting over every Sunday. The opponents are drawn once and kept; each
// week number has its own order in which the panel fills their rows.
class WeeklyRaceModel : public BaseSingleton<WeeklyRaceModel> {
public:
    static constexpr const char* kPassedKeyPrefix = "user_weekly_level_passed_";
    static constexpr const char* kPlayerFile = "game_layer_list";
    static constexpr const char* kRankFilePrefix = "player_rank_list";
    static constexpr int kOpenLevels = 18;
    static constexpr int kPlayers = 25;

    // End-of-day score of each opponent, by weekday (0 Sunday).
    static const std::array<std::array<int, kPlayers>, 7> dailyRanks;

    // The player's place (0-based, 25 = below everyone) in the last standings.
    int userIndex = 0;

    // The network time has arrived and more than 18 levels are open.
    bool IsValid() const;

    // The week the player's score belongs to: day of the year (1 to 366) / 7.
    static int WeekNumber(const DateTime& day);
    // "user_weekly_level_passed_<year>_<week>" of the game clock's date.
    static std::string WeekKey();
    static std::string RankFileName();
    void NotifyPassNewLevel() const;
    int GetUserPassedLevelThisWeek() const;
    int LevelsPassedThisWeek() const { return GetUserPassedLevelThisWeek(); }

    // The opponents' scores now with the player's inserted (ties go to the player); sets
    // userIndex.
    std::vector<int> GetCurrentTopList();
    std::vector<int> TopListAt(const DateTime& now, int userScore);

    std::vector<GamePlayer> GamePlayerListReserialize() const;
    void GamePlayerListSerialize(const std::vector<GamePlayer>& players) const;
    // This week's order of the opponents: a permutation of 0 to 24, made (and kept) at the
    // first ask of the week; a file that holds anything else is made anew.
    std::vector<int> RankPlayerListReserialize() const;
    void RankListSerialize(const std::vector<int>& ranks) const;
    void ClearData() const;

    // 0..24 shuffled so that every place but the last is drawn from the places before 24.
    static std::vector<int> ShuffledOrder();
};
