#pragma once

// The research bonus that scales the normal malls' stations: 1 + green item 5 % / 100 + the
// green item of the current building % / 100; ice and fire malls take no research (1).
class MallResearch {
public:
    static float StationMultiplier();
};
