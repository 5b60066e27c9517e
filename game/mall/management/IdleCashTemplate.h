#pragma once

// Registers the templates of the idle-cash pop-up and the two permanent income offers.
class IdleCashTemplate {
public:
    static void Register();
};
