#pragma once
#include <vector>

#include "game/app/BaseSingleton.h"

// The piggy bank. So far only the limits and the opening levels, which the server's
// configuration sets, are kept here.
class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
public:
    // A piggy is full at maxGems and can be bought above minBuyGems.
    static inline int maxGems = 1000;
    static inline int minBuyGems = 500;
    // Piggy i is offered once the open-level count is above entry i.
    static inline std::vector<int> openLevels{6, 10, 15, 80, 130, 152};
};
