#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/progression/GameItem.h"

// The chests that wait at every tenth level: chest k belongs to level 10 k, pays the items of
// row k mod 43 of its table, and is offered until it is recorded as opened.
class LevelChestModel : public BaseSingleton<LevelChestModel> {
public:
    static constexpr const char* kOpenedKeyPrefix = "level_chest_opened_";
    static constexpr int kRows = 43;
    static constexpr int kItems = 3;
    static constexpr int kLevelsPerChest = 10;

    engine::Action<> actionChestOpened;

    // The chest of a level: its number divided by ten.
    static int ChestOfLevel(int level) { return level / kLevelsPerChest; }
    // The next multiple of ten above a level, where its chest waits.
    static int TargetLevel(int level) { return level - level % kLevelsPerChest + kLevelsPerChest; }

    bool IsOpened(int chestIndex) const;
    void SetOpened(int chestIndex);
    // Item 0 to 2 of a chest; a negative chest takes row 0, another item index Coins 0.
    GameItem GetItemType(int chestIndex, int itemIndex) const;
    int GetItemCount(int chestIndex, int itemIndex) const;
};
