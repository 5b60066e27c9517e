#pragma once
#include "game/app/BaseSingleton.h"

// The garden shelves' growth from level points. So far one item after another, each needing the
// same experience and growing as soon as it is full; the shelves' view, the tap that starts a
// growth and the quests' points report are not kept yet.
class ShelvesModel : public BaseSingleton<ShelvesModel> {
public:
    static constexpr const char* kExpKey = "shelves_item_exp";
    static constexpr const char* kGrownKey = "shelves_items_grown";
    static constexpr int kItemExp = 500;

    // Experience the current item still needs; 0 while a full item waits to grow.
    int GetUpgradeLeftExp() const;
    // Adds at most what the current item needs; the amount taken.
    int AddExp(int expToAdd);
    // Items grown so far.
    int GrownItems() const;
};
