#pragma once
#include <cstdint>

// The kinds of timed quests.
enum class QuestType : std::int32_t {
    CollectCardJ = 0,
    CollectCardQ = 1,
    CollectCardK = 2,
    CollectCardA = 3,
    CollectCardSpade = 4,
    CollectCardHeart = 5,
    CollectCardClub = 6,
    CollectCardDiamond = 7,
    PlayGames = 8,
    WinGames = 9,
    EarnPoints = 10,
};
