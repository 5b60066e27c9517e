#pragma once

// What a bought item grants, by its number (1 to 30), in the catalogue's order. The host's
// report is the confirmation, but only of a purchase the game asked for: a report without a
// pending request of its number, a repeated one, or a number outside the catalogue grants
// nothing, not even the next-purchase bonus. The grant and the spent request are made durable
// together, so a process killed after the report has granted it exactly once.
class PurchaseGrants {
public:
    static void Grant(int item);
};
