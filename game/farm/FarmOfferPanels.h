#pragma once

// Registers the templates of the farm's offer panels (login calendar, rain, cow, bee packs,
// idle seeds) and of the idle seeds' flying coin and its sparkle.
class FarmOfferPanels {
public:
    static void Register();
};
