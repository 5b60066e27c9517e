#pragma once
#include "game/app/BaseSingleton.h"

// Research of the malls. So far only what the ad boost reads is here: an item's stored level,
// and its bonus percentage, which is 0 for every item until the research tables are kept.
class ResearchModel : public BaseSingleton<ResearchModel> {
public:
    int GetUpgradeItemLevel(int tree, int item) const;
    float GetUpgradePercentage(int tree, int item, int level) const;
    // The bonus percentage of an item at the level it has now.
    float GetCurrentPercentage(int tree, int item) const {
        return GetUpgradePercentage(tree, item, GetUpgradeItemLevel(tree, item));
    }
};
