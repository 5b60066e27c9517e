#pragma once

// The panel templates of the player's rank and profile: the rank-up panel, the avatar panel
// and the name entry.
class RankTemplates {
public:
    static void Register();
};
