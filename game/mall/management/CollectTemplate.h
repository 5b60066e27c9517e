#pragma once

// Registers the templates of the collect menu (fifteen mall rows and three cash-type totals)
// and of its collect pop-up.
class CollectTemplate {
public:
    static void Register();
};
