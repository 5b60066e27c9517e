#pragma once

// Registers the research panel's template: the three trees of 18, 12 and 18 items, the gear
// counts, the selected item's bottom area and the lock.
class ResearchTemplate {
public:
    static void Register();
};
