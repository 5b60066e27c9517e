#pragma once
#include <optional>
#include <string_view>

#include "game/app/InAppPurchaseItem.h"
#include "game/app/UIPanelType.h"

// Every item the host sells, with what its report grants. One row per item, so the grant of an
// item, the offer panel it closes and whether it is confirmed are read from one place.
class PurchaseCatalogue {
public:
    using Grant = void (*)(int item);

    struct Entry {
        InAppPurchaseItem item;
        std::string_view name;
        // The offer's own panel, closed before the grant when it shows.
        std::optional<UIPanelType> offerPanel;
        // Paid before the one-time next-purchase bonus.
        Grant beforeBonus = nullptr;
        // Paid after it (the piggy bank, the gem store, the bee packs).
        Grant afterBonus = nullptr;
        // Followed by the plain purchase confirmation.
        bool confirms = false;
    };

    // The row of a sold item, or none for a number the catalogue does not hold.
    static const Entry* Find(int item);
};
