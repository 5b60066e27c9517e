#pragma once

// The mall screen of the current mall on its own, with the services it runs on.
class MallCheckScene {
public:
    static constexpr const char* kName = "mall";
    // The same with the building map open.
    static constexpr const char* kMapName = "mall_map";
    // The same running, its first floor open.
    static constexpr const char* kRunningName = "mall_running";
    // The research panel, open, with gears and a few items raised.
    static constexpr const char* kResearchName = "mall_research";
    // The boost panel with items owned and two boosts running.
    static constexpr const char* kBoostsName = "mall_boosts";
    // The idle-cash pop-up after three hours away.
    static constexpr const char* kIdleCashName = "mall_idle_cash";
    // The collect menu with the cash of three malls waiting.
    static constexpr const char* kCollectName = "mall_collect";
    static void Register();
    // Builds the running mall in the scene being made.
    static void BuildRunning();
};
