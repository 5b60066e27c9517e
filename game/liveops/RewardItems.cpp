/*
 * Keeps rewards in three parallel lists and pays them out one by one in the order they were added.
 * Every entry must have a value in each list, because the length of itemList alone decides which
 * indexes are valid.
 */
#include "game/liveops/RewardItems.h"

#include <string>

#include "engine/core/Log.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/GameItems.h"

void RewardItems::AddItem(GameItem item, int count, int unlimitedSeconds) {
    // Count and duration exclude each other: a count of 5 with 1800 s is stored as 0 and 1800,
    // with 0 s as 5 and 0.
    const bool timed = unlimitedSeconds >= 1;
    itemList.push_back(item);
    unlimitedSecondsList.push_back(timed ? unlimitedSeconds : 0);
    itemCountList.push_back(timed ? 0 : count);
}

bool RewardItems::Has(int index) const {
    if (index >= 0 && index < GetItemsCount()) return true;
    engine::Log::Warning("RewardItems: no entry " + std::to_string(index) + " of " + std::to_string(GetItemsCount()));
    return false;
}

GameItem RewardItems::GetItem(int index) const {
    return Has(index) ? itemList[static_cast<size_t>(index)] : GameItem::Gems;
}

int RewardItems::GetUnlimitedTime(int index) const {
    return Has(index) ? unlimitedSecondsList[static_cast<size_t>(index)] : 0;
}

int RewardItems::GetItemCount(int index) const { return Has(index) ? itemCountList[static_cast<size_t>(index)] : 0; }

void RewardItems::Grant(GameItem item, int count, int unlimitedSeconds) {
    const int kind = static_cast<int>(item);
    // Boosters occupy the kinds from kBoosterOffset up to kKinds, so subtracting the offset gives
    // the BoosterType. With a count of 1 or more the seconds are ignored.
    const bool booster = kind >= GameItems::kBoosterOffset && kind < GameItems::kKinds;
    if (booster && count < 1) {
        BoosterModel::Instance().AddUnlimitedTime(static_cast<BoosterType>(kind - GameItems::kBoosterOffset),
                                                  unlimitedSeconds);
        return;
    }
    GameItems::AddItem(item, count);
}

void RewardItems::Grant(int index) const {
    // The check here keeps a bad index from being paid as the getters' fallback entry of 0 Gems.
    if (Has(index)) Grant(GetItem(index), GetItemCount(index), GetUnlimitedTime(index));
}

void RewardItems::GrantAll() const {
    for (int i = 0; i < GetItemsCount(); ++i) Grant(i);
}
