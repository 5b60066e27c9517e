#pragma once
#include <vector>

#include "game/cardgame/progression/GameItem.h"

// An ordered list of card-side rewards: each entry is a count of an item, or seconds of
// unlimited use of a booster (then its count is 0). Built once by the model that owns it.
class RewardItems {
public:
    std::vector<GameItem> itemList;
    std::vector<int> unlimitedSecondsList;
    std::vector<int> itemCountList;

    // A duration below 1 s makes the entry a plain count.
    void AddItem(GameItem item, int count, int unlimitedSeconds);

    int GetItemsCount() const { return static_cast<int>(itemList.size()); }
    // Entry fields; an index outside the list logs and reads as an empty entry.
    GameItem GetItem(int index) const;
    int GetUnlimitedTime(int index) const;
    int GetItemCount(int index) const;

    // Pays one entry to its owner: a booster without a count gets the seconds as unlimited use.
    static void Grant(GameItem item, int count, int unlimitedSeconds);
    void Grant(int index) const;
    void GrantAll() const;

private:
    bool Has(int index) const;
};
