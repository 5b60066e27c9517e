/*
 * Translates between quest types and their text through one table, where a name's position is its
 * enum value.
 */
#include "game/liveops/QuestType.h"

#include <array>

#include "game/app/DecimalText.h"

namespace {

// The order must match QuestType, since positions are cast straight to it: "WinGames" at position
// 9 becomes value 9.
constexpr std::array<std::string_view, kQuestTypeCount> kNames = {
    "CollectCardJ",     "CollectCardQ",     "CollectCardK",       "CollectCardA",
    "CollectCardSpade", "CollectCardHeart", "CollectCardClub",    "CollectCardDiamond",
    "PlayGames",        "WinGames",         "EarnPoints"};

} // namespace

std::optional<QuestType> QuestTypeFromText(std::string_view text) {
    text = DecimalText::Trim(text);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<QuestType>(i);
    // Plain numbers work too: "9" gives the same type as "WinGames", while -1 or 11 gives nothing.
    const std::optional<int> value = DecimalText::ParseInt(text);
    if (value && *value >= 0 && *value < kQuestTypeCount) return static_cast<QuestType>(*value);
    return std::nullopt;
}

std::string_view QuestTypeName(QuestType type) {
    const auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}
