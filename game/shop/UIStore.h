#pragma once
#include <array>

#include "game/app/InAppPurchaseItem.h"
#include "game/app/UIBasePanel.h"

// The gem store. The purchase grant confirms the purchase and pays the item's gems; the
// boosters, unlimited boosters and unlimited lives of the bundles are not granted yet.
class UIStore : public UIBasePanel {
public:
    // Gems of purchase item (16 + entry): gems1-6, bundle1-5, the bee packs, bundle0, one spare.
    static constexpr std::array<int, 16> GemsCount{100, 500, 1000, 2500, 5000, 10000, 500, 1000,
                                                   2500, 5000, 10000, 0, 0, 0, 0, 200};
    static constexpr int kFirstGemsItem = static_cast<int>(InAppPurchaseItem::gems1);

    static void NotifyUserHaveBought(InAppPurchaseItem item);
};
