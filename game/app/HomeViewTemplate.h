#pragma once

// The home view "ViewIdleLumvo": the map with the next level, the Play
// button and the button bar, a tap blocker, and its controllers.
class HomeViewTemplate {
public:
    static constexpr const char* kPath = "ViewIdleLumvo";
    static void Register();
};
