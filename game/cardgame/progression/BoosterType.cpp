/*
 * Turns a booster's number into its key name; the names follow the enum's order, so 3 gives
 * "Wild".
 */
#include "game/cardgame/progression/BoosterType.h"

std::string_view BoosterTypeName(BoosterType type) {
    static constexpr std::string_view kNames[] = {"Turnover", "Add3Cards", "AddJoker", "Wild",
                                                  "Fireworks", "Undo", "Add5Cards"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(BoosterType::Count) ? kNames[i] : std::string_view{};
}
