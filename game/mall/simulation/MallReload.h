#pragma once
#include <string_view>

// Rebuilds the game around the stored current mall: the change events and panels are
// cleared and the loading scene loads, which re-reads the rosters of the new mall.
class MallReload {
public:
    static constexpr std::string_view kLoadingScene = "scene_loading";
    static void Run();
};
