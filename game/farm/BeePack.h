#pragma once
#include <array>

// One bee pack of the farm's packs panel. So far only the count of purchases per pack is
// kept; the pack table and its grant (gems, Wild boosters, unlimited lives, tools) are not yet.
class BeePack {
public:
    static constexpr int kPackCount = 3; // 0 big, 1 middle, 2 small

    static inline std::array<int, kPackCount> boughtCounts{};

    static void NotifyUserHaveBought(int index);
};
