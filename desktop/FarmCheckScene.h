#pragma once

// The farm's screens on their own: the garden as the level-end panel shows it in its top
// area, and the farm's tool buttons and counters.
class FarmCheckScene {
public:
    // Grown shelves below the current one, its slot's step full with the check pulsing, locked
    // shelves above.
    static constexpr const char* kName = "garden";
    // A garden near its start with points to pour: the points fly in burst by burst.
    static constexpr const char* kFeedName = "garden_feed";
    // The pick, shovel and sickle buttons and the seed, blue gem and step-mode counters.
    static constexpr const char* kToolsName = "farm_tools";
    static void Register();
};
