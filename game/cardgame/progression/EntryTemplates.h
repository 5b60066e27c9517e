#pragma once

// The panel templates that lead into a level: the play panel, the out-of-tools panel, the
// booster store and the booster gift panels.
class EntryTemplates {
public:
    static void Register();
};
