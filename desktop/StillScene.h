#pragma once

// A screen where nothing moves but a clock that changes once a second: what
// an idle window costs is measured on it.
class StillScene {
public:
    static constexpr const char* kName = "still_clock";
    static void Register();
};
