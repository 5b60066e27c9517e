#pragma once
#include <filesystem>
#include <string_view>

// Check screens write sample progress (levels open, coins, boosters) into the data folder they
// run on. Started without --data-dir, one gets a fresh folder of its own under the system's
// temporary folder instead of the player's, kept after the run for a look at what it wrote.
class ScratchDataFolder {
public:
    // The game's own scenes play on the player's progress; every other start scene is a check
    // screen.
    static bool IsGameScene(std::string_view scene);
    // Points the data folder at a new scratch folder for the check screen `scene`; false
    // (logged) when none could be made.
    static bool UseFor(std::string_view scene);
};
