#pragma once

// Registers the coin shop's panel template "UIPanel/UIShopCoins": the six coin packs, the two
// permanent offers and the two delivery widgets, the research gears and the mall chests, on
// one scrolling page.
class CoinShopTemplate {
public:
    static void Register();
};
