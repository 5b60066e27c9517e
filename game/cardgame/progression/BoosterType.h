#pragma once
#include <cstdint>
#include <string_view>

// The card game's seven boosters. Preference keys append the value's name.
enum class BoosterType : int32_t {
    Turnover = 0,  // chosen before a level
    Add3Cards = 1, // chosen before a level
    AddJoker = 2,  // chosen before a level
    Wild = 3,      // used in a level
    Fireworks = 4, // used in a level
    Undo = 5,      // used in a level
    Add5Cards = 6, // five extra cards; granted, never spent
    Count = 7,
};

// The value's name as the keys spell it ("Wild"); empty for Count and values outside.
std::string_view BoosterTypeName(BoosterType type);
