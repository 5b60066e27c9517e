#pragma once
#include <string_view>

// What the calendar and the studio grant beyond coins and chests: boost items for the boost
// inventory and research skill points, under the keys the boost shop and research read.
class MallRewardGrants {
public:
    // One item of a boost kind and duration, named as their keys spell them.
    static void BoostItem(std::string_view kind, std::string_view duration);
    // Skill points of a research tree: 0 green, 1 blue, 2 red.
    static void Gears(int tree, int count);
};
