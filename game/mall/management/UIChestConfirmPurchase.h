#pragma once
#include <array>

#include "engine/core/Component.h"

// Buys mall chests for coins: Common, Rare, Epic or Legendary by button index 0 to 3. It sits
// on the chest information panel, whose template it also registers.
class UIChestConfirmPurchase : public engine::Component {
public:
    static constexpr std::array<int, 4> prices = {400, 800, 2300, 4800};
    static constexpr int kNotEnoughCoinsText = 206;

    static void Register();
    // Pays a chest's table price in coins and adds the chest; false (with the notice) when the
    // coins do not cover it. Every shop that sells chests buys them here.
    static bool Buy(int index);

    // False when nothing was bought.
    bool OnButtonBuyTaped(int index);
};
