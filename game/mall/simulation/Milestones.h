#pragma once
#include <span>

// A station's upgrade milestones, in display levels (level + 1), increasing.
class Milestones {
public:
    // Coins of an upgrade from display level startLevel to endlevel: `each` per milestone m
    // with startLevel < m <= endlevel.
    static int Coins(std::span<const int> levels, int startLevel, int endlevel, int each);
    // The first milestone strictly above level; -1 when none.
    static int Next(std::span<const int> levels, int level);
    // The milestone just before Next(level); -1 when there is none or no milestone before it.
    static int ThisStart(std::span<const int> levels, int level);
};
