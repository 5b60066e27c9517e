#pragma once
#include <optional>

#include "game/cardgame/board/CardTop.h"

// Column 0 of a card row of a level's grid: the obstacle flag the code sets, and whether the
// card takes the next deck entry for its number and suit.
class LevelCardCode {
public:
    static constexpr int kBlank = 0;

    static std::optional<CardTop> FlagOf(int code);
    static bool TakesDeckEntry(int code);
};
