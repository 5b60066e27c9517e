/*
 * Finds the milestones around a level by binary search, and counts those crossed by an upgrade.
 */
#include "game/mall/simulation/Milestones.h"

#include <algorithm>

namespace {
// Index of the first milestone strictly above level, or the size when none.
std::size_t NextIndex(std::span<const int> levels, int level) {
    // The search needs levels in ascending order.
    return static_cast<std::size_t>(std::upper_bound(levels.begin(), levels.end(), level) - levels.begin());
}
} // namespace

int Milestones::Coins(std::span<const int> levels, int startLevel, int endlevel, int each) {
    int coins = 0;
    for (const int m : levels) {
        if (startLevel < m && m <= endlevel) coins += each;
    }
    return coins;
}

int Milestones::Next(std::span<const int> levels, int level) {
    const std::size_t i = NextIndex(levels, level);
    return i < levels.size() ? levels[i] : -1;
}

int Milestones::ThisStart(std::span<const int> levels, int level) {
    const std::size_t i = NextIndex(levels, level);
    // With 10, 25, 50, level 10 gives 10, while level 5 and level 50 both give -1.
    return i < levels.size() && i > 0 ? levels[i - 1] : -1;
}
