#pragma once

// The mall screen of the current mall on its own, with the services it runs on.
class MallCheckScene {
public:
    static constexpr const char* kName = "mall";
    // The same with the building map open.
    static constexpr const char* kMapName = "mall_map";
    // The same running, its first floor open.
    static constexpr const char* kRunningName = "mall_running";
    static void Register();
};
