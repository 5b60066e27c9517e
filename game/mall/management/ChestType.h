#pragma once
#include <array>
#include <string_view>

// The kinds of mall chest; the names are part of the chest files' names.
enum class ChestType { Tutorial = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

inline constexpr int kChestTypeCount = 5;
inline constexpr std::array<std::string_view, kChestTypeCount> kChestTypeNames = {"Tutorial", "Common", "Rare", "Epic",
                                                                                  "Legendary"};
