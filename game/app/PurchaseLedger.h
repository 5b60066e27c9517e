#pragma once
#include <string>

// The purchases asked of the host and not yet reported bought, by item number, kept in the
// preference store so that a report arriving after a restart still finds its request. A report
// is only honoured against a request of its own number, and uses that request up.
class PurchaseLedger {
public:
    static constexpr const char* kKeyPrefix = "purchase_pending_";

    // Records one more request for the item and makes it durable before the host hears of it.
    static void Request(int item);
    // Uses up one request of the item; false when there is none.
    static bool Spend(int item);
    // The host gave up on a request (the player said no, or the store could not take it): the
    // request is used up at once, so no later report of the number can claim it.
    static void Withdraw(int item);
    static int Pending(int item);

private:
    static std::string Key(int item);
};
