#pragma once

// Check screens that open the level view straight on a level ("level_1" to "level_3"), for
// looking at the board without going through the home map.
class LevelCheckScene {
public:
    static constexpr int kLevels = 3;
    static void Register();
};
