#pragma once
#include <array>

#include "game/app/UIBasePanel.h"

// The coin shop. So far only its table of coin amounts is kept; the panel's entries and
// offers are not yet.
class UIShopCoins : public UIBasePanel {
public:
    // 0-5 the six coin packs, 6 the free coins, 8 the first-purchase offer; the rest are shown only.
    static inline std::array<int, 20> itemsCoins{200, 1000, 2000, 5000, 10000, 20000, 20, 60, 200, 399,
                                                 799, 2299, 4799, 10,   10,    10,    10, 10, 10,  10};
};
