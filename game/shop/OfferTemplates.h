#pragma once

// Registers the offer panels' templates: the starter pack, the holiday offer, the two delivery
// purchase panels and the information panels of the four chest kinds.
class OfferTemplates {
public:
    static void Register();
};
