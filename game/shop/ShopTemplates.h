#pragma once

// Registers the templates of the shop's panels: the coin shop, the gem store, the offers, the
// deliveries, the chest information panels and the piggy bank.
class ShopTemplates {
public:
    static void Register();
};
