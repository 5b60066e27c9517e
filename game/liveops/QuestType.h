#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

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

inline constexpr int kQuestTypeCount = 11;

// The kind named by its member name or by its decimal value; none for anything else.
std::optional<QuestType> QuestTypeFromText(std::string_view text);
std::string_view QuestTypeName(QuestType type);
