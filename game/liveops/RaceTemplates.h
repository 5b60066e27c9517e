#pragma once

// The leaderboards' templates: the weekly race panel (26 rows) and the level ranking panel
// (50 rows), each with the player's own row laid over the place the player holds.
class RaceTemplates {
public:
    static void Register();
};
