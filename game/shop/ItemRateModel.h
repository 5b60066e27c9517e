#pragma once
#include <vector>

#include "game/app/BaseSingleton.h"

// The rate-us pop-up's milestones. So far only the level list, which the server's
// configuration may replace, is kept here.
class ItemRateModel : public BaseSingleton<ItemRateModel> {
public:
    static inline std::vector<int> popUplevels{5, 9, 15, 22, 32, 43, 57, 69, 80, 102};
};
