#pragma once

// Registers the boost panel's template (shop offers, the 56 inventory slots and 4 instant
// cash items, the running list) and the template of one running-boost row.
class BoosterTemplate {
public:
    static void Register();
};
