#pragma once

// The farm offers on the running game's home view, the server time taken as arrived and the
// player twelve levels in: "farm_offers" (the cloud raining, the login's tip, the cow, a pack
// on offer), "farm_login" (the login calendar three days in, a claim due) and "farm_rain"
// (the rain panel while it rains).
class FarmOfferCheckScene {
public:
    static void Register();
};
