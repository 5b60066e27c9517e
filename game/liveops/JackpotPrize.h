#pragma once
#include <string>

#include "game/app/UISuccessfulSolitaireType.h"
#include "game/liveops/BonusType.h"

// What one slot hit paid, as the reward pop-up announces it. `granted` is false for a slot
// that pays nothing; the pop-up then keeps whatever it showed before.
struct JackpotPrize {
    BonusType bonus = BonusType::Null;
    bool granted = false;
    UISuccessfulSolitaireType type = UISuccessfulSolitaireType::Coins;
    std::string content;
};
