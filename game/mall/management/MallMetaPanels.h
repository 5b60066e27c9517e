#pragma once

// Registers the templates of the mall's ad boost, prestige, studio, calendar, chest and
// collectibles panels.
class MallMetaPanels {
public:
    static void Register();
};
