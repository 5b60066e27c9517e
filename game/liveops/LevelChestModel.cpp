/*
 * Remembers opened chests as one stored flag each and reads their contents from a fixed table.
 * Both item getters go through At, so kind and count for the same pair come from the same entry.
 * Nothing is paid out here.
 */
#include "game/liveops/LevelChestModel.h"

#include <string>

#include "engine/io/Prefs.h"

namespace {

struct Item {
    GameItem kind;
    int count;
};

using G = GameItem;
constexpr Item C(int n) { return {G::Coins, n}; }
constexpr Item kTurnover{G::Turnover, 1}, kWild{G::Wild, 1}, kAdd3{G::Add3Cards, 1}, kAdd5{G::Add5Cards, 1};

// A missing row would still compile and leave zeroed entries at the end, so the table and kRows
// must change together.
constexpr Item kLevelBonus[LevelChestModel::kRows][LevelChestModel::kItems] = {
    {C(80), kTurnover, kWild}, {C(60), kWild, C(30)},     {C(60), kTurnover, kAdd3}, {C(40), kWild, kAdd3},
    {C(40), kAdd3, C(25)},     {C(80), kWild, C(35)},     {C(60), kAdd3, C(20)},     {C(80), kTurnover, kWild},
    {C(40), kTurnover, kAdd3}, {C(80), kAdd5, C(25)},     {C(60), kWild, kAdd3},     {C(60), kTurnover, C(30)},
    {C(60), kTurnover, C(35)}, {C(40), kWild, kAdd3},     {C(60), kTurnover, C(30)}, {C(60), kAdd3, C(35)},
    {C(60), kTurnover, kWild}, {C(60), kAdd3, C(20)},     {C(80), kWild, C(25)},     {C(40), kTurnover, kAdd3},
    {C(80), kWild, C(20)},     {C(80), kTurnover, kWild}, {C(40), kTurnover, C(25)}, {C(40), kAdd3, C(30)},
    {C(40), kWild, C(40)},     {C(60), kTurnover, kAdd3}, {C(40), kTurnover, C(45)}, {C(80), kTurnover, kWild},
    {C(40), kWild, kAdd3},     {C(80), kTurnover, C(35)}, {C(40), kTurnover, kWild}, {C(60), kWild, C(30)},
    {C(60), kTurnover, C(25)}, {C(60), kWild, C(20)},     {C(60), kTurnover, kAdd3}, {C(40), kWild, C(20)},
    {C(60), kTurnover, C(30)}, {C(40), kTurnover, kWild}, {C(40), kAdd3, C(25)},     {C(80), kWild, kAdd3},
    {C(50), kTurnover, C(30)}, {C(50), kTurnover, kAdd3}, {C(80), kWild, C(35)},
};

const Item* At(int chestIndex, int itemIndex) {
    if (itemIndex < 0 || itemIndex >= LevelChestModel::kItems) return nullptr;
    // Chests past the table start over: chest 43 takes row 0 and chest 44 row 1. Negative numbers
    // are caught first, because their remainder could be a negative index.
    const int row = chestIndex < 0 ? 0 : chestIndex % LevelChestModel::kRows;
    return &kLevelBonus[row][itemIndex];
}

std::string OpenedKey(int chestIndex) { return LevelChestModel::kOpenedKeyPrefix + std::to_string(chestIndex); }

} // namespace

bool LevelChestModel::IsOpened(int chestIndex) const { return engine::Prefs::Get().GetInt(OpenedKey(chestIndex), 0) == 1; }

// The flag is written before the action is raised, since listeners read it back. A repeated call
// raises the action again.
void LevelChestModel::SetOpened(int chestIndex) {
    engine::Prefs::Get().SetInt(OpenedKey(chestIndex), 1);
    actionChestOpened();
}

GameItem LevelChestModel::GetItemType(int chestIndex, int itemIndex) const {
    const Item* item = At(chestIndex, itemIndex);
    return item ? item->kind : GameItem::Coins;
}

int LevelChestModel::GetItemCount(int chestIndex, int itemIndex) const {
    const Item* item = At(chestIndex, itemIndex);
    // A count of 0 marks an item that does not exist; its kind alone looks like coins.
    return item ? item->count : 0;
}
