#pragma once
#include "game/app/BaseSingleton.h"

// Research of the malls. So far only what the ad boost reads is here: an item's stored level,
// and its bonus percentage, which is 0 for every item until the research tables are kept.
class ResearchModel : public BaseSingleton<ResearchModel> {
public:
    int GetUpgradeItemLevel(int tree, int item) const;
    float GetUpgradePercentage(int tree, int item, int level) const;
};
