#pragma once
#include "engine/core/Component.h"

// The mall side's bootstrap object of the game scene: first-run set-up of
// the mall tutorial and the manager rosters; and the clean-up that runs
// before a scene is reloaded.
class GameManager : public engine::Component {
public:
    // Drops the subscribers of the process-wide events that scene objects
    // hold, empties the panel cache and closes every stacked panel. Other
    // events (the clock's network time, the host bridge) keep theirs.
    static void CleanUp();
    // Reloads the current mall's three manager rosters from their files.
    static void RefreshRosters();

protected:
    void Awake() override;
    void Start() override;
};
