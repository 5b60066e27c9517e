#pragma once

// What a bought item grants, by its number (1 to 30). The host's report is the confirmation;
// a number outside the catalogue grants nothing, not even the first-purchase reward.
class PurchaseGrants {
public:
    static void Grant(int item);
};
