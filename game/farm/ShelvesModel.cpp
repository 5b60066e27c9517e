/*
 * Holds the garden's progress as shelf, slot and step, and the experience each step needs. Init
 * loads the position from the preferences and repairs values out of range. AddExp fills the
 * current step and never takes more than it needs; once it is full, LevelUp moves to the next
 * step, slot or shelf. Position fields are mirrored in memory, while the experience is read from
 * the store each time. Shelves beyond the tables repeat their rows at a higher cost.
 */
#include "game/farm/ShelvesModel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/liveops/QuestModel.h"

namespace {

using ST = ShelfType;
using IT = ShelfItemType;
// Fills the fifth cell of rows that have four slots, keeping every row five cells wide.
constexpr int kNone = -1;

// The three tables share their row order, so a row added or moved here must be changed in
// itemTypes and upgradeExp too.
constexpr std::array<ShelfType, ShelvesModel::kRows> shelfshelfType = {
    ST::flower, ST::animal4, ST::animal4, ST::animal5, ST::flower, ST::animal4, ST::animal4,
    ST::animal5, ST::flower, ST::flower, ST::animal4, ST::flower, ST::flower};

constexpr int I(IT t) { return static_cast<int>(t); }

// Indexed by row × 5 + slot: shelf 1, slot 2 is cell 7, Cattle3.
constexpr std::array<int, ShelvesModel::kRows * ShelvesModel::kMaxSlots> itemTypes = {
    I(IT::Flower1),  I(IT::Flower2),  I(IT::Flower3),  I(IT::Flower4),  I(IT::Flower5),
    I(IT::Cattle1),  I(IT::Cattle2),  I(IT::Cattle3),  I(IT::Cattle4),  kNone,
    I(IT::Sheep1),   I(IT::Sheep2),   I(IT::Sheep3),   I(IT::Sheep4),   kNone,
    I(IT::Chicken1), I(IT::Chicken2), I(IT::Chicken3), I(IT::Chicken4), I(IT::Chicken5),
    I(IT::Flower6),  I(IT::Flower7),  I(IT::Flower2),  I(IT::Flower4),  I(IT::Flower6),
    I(IT::Cattle1),  I(IT::Cattle4),  I(IT::Cattle2),  I(IT::Cattle3),  kNone,
    I(IT::Sheep1),   I(IT::Sheep4),   I(IT::Sheep2),   I(IT::Sheep3),   kNone,
    I(IT::Chicken1), I(IT::Chicken5), I(IT::Chicken2), I(IT::Chicken3), I(IT::Chicken4),
    I(IT::Flower5),  I(IT::Flower3),  I(IT::Flower1),  I(IT::Flower2),  I(IT::Flower3),
    I(IT::Flower4),  I(IT::Flower3),  I(IT::Flower5),  I(IT::Flower3),  I(IT::Flower4),
    I(IT::Sheep3),   I(IT::Sheep4),   I(IT::Sheep1),   I(IT::Sheep2),   kNone,
    I(IT::Flower3),  I(IT::Flower3),  I(IT::Flower3),  I(IT::Flower3),  I(IT::Flower3),
    I(IT::Flower5),  I(IT::Flower6),  I(IT::Flower2),  I(IT::Flower6),  I(IT::Flower5),
};

using Steps = std::array<int, ShelvesModel::kFlowerSteps>;
// For the first slot of a later flower row; it differs from kLater only in the first step.
constexpr Steps kLater0 = {17000, 17000, 19000, 20000, 20000, 21000};
constexpr Steps kLater = {15000, 17000, 19000, 20000, 20000, 21000};
// An animal's single step; the zeros mark steps that do not exist.
constexpr Steps A(int exp) { return {exp, 0, 0, 0, 0, 0}; }
constexpr Steps kNo = {};
#define LATER_FLOWER_ROW kLater0, kLater, kLater, kLater, kLater

// Indexed by (row × 5 + slot, step); animal slots have one step.
constexpr std::array<Steps, ShelvesModel::kRows * ShelvesModel::kMaxSlots> upgradeExp = {{
    {2000, 3000, 3500, 4000, 4500, 5000},
    {5000, 5000, 7000, 9000, 10000, 10000},
    {7000, 7000, 7000, 9000, 10000, 10000},
    {9000, 9000, 9000, 9000, 10000, 10000},
    {12000, 12000, 12000, 12000, 10000, 10000},
    A(15000), A(18000), A(21000), A(24000), kNo,
    A(25000), A(26000), A(28000), A(30000), kNo,
    A(31000), A(30000), A(32000), A(34000), A(36000),
    LATER_FLOWER_ROW,
    A(20000), A(22000), A(24000), A(28000), kNo,
    A(30000), A(32000), A(36000), A(38000), kNo,
    A(50000), A(54000), A(58000), A(60000), A(66000),
    LATER_FLOWER_ROW,
    LATER_FLOWER_ROW,
    A(70000), A(72000), A(76000), A(78000), kNo,
    LATER_FLOWER_ROW,
    LATER_FLOWER_ROW,
}};
#undef LATER_FLOWER_ROW

// Shelves count up from 0; a negative index can only come from a damaged store, and reads
// as the row it would wrap to rather than past the tables.
int Row(int shelf) { return ((shelf % ShelvesModel::kRows) + ShelvesModel::kRows) % ShelvesModel::kRows; }

engine::IPrefs& Store() { return engine::Prefs::Get(); }

// Corrects only the returned value; the store keeps the bad one until something writes that key.
int ReadAtLeast(const char* key, int fallback, int least) {
    const int value = Store().GetInt(key, fallback);
    if (value >= least) return value;
    engine::Log::Warning(std::string("ShelvesModel: stored ") + key + " " + std::to_string(value) +
                         " is out of range; using " + std::to_string(least));
    return least;
}

} // namespace

void ShelvesModel::Init() {
    // Read before the slot check, because the shelf decides how many slots and steps are allowed.
    curShelfIndex = ReadAtLeast(kCurShelfKey, 0, 0);
    shelfItemIndex = ReadAtLeast(kItemIndexKey, 0, 0);
    shelfItemLevel = ReadAtLeast(kItemLevelKey, 0, 0);
    totalShelfCount = ReadAtLeast(kTotalCountKey, kMinShelves, kMinShelves);
    // A damaged slot or step past its shelf's end would leave a step needing no experience,
    // whose check could never be offered; the slot starts over instead.
    const int lastLevel = GetShelfType(curShelfIndex) == ShelfType::flower ? kFlowerSteps - 1 : 0;
    if (shelfItemIndex >= GetShelfItemCount(curShelfIndex) || shelfItemLevel > lastLevel) {
        engine::Log::Warning("ShelvesModel: stored slot " + std::to_string(shelfItemIndex) + " step " +
                             std::to_string(shelfItemLevel) + " is past shelf " + std::to_string(curShelfIndex) +
                             "; starting its first slot");
        // Both the fields and the store are reset, so the next Init finds a valid position. The
        // stored experience is left as it is.
        shelfItemIndex = 0;
        shelfItemLevel = 0;
        SetShelfItemIndex(0);
        SetShelfItemLevel(0);
    }
    // The current shelf must be among those shown: current shelf 7 needs a total of at least 8.
    if (totalShelfCount < curShelfIndex + 1) SetTotalShelfCount(curShelfIndex + 1);
}

// Rows repeat: with 13 rows, shelf 14 has the type of shelf 1, animal4.
ShelfType ShelvesModel::GetShelfType(int shelfInex) { return shelfshelfType[Row(shelfInex)]; }

int ShelvesModel::GetShelfItemCount(int shelfInex) { return GetShelfType(shelfInex) == ShelfType::animal4 ? 4 : 5; }

ShelfItemType ShelvesModel::GetShelftItemType(int shelfInex, int itemIndex) {
    // Guards the table's width only. The fifth cell of a four-slot row yields -1, which is no
    // kind, so callers stay below GetShelfItemCount.
    if (itemIndex < 0 || itemIndex >= kMaxSlots) return ShelfItemType::Flower1;
    return static_cast<ShelfItemType>(itemTypes[Row(shelfInex) * kMaxSlots + itemIndex]);
}

int ShelvesModel::GetUpgradeExp(int shelf, int index, int level) {
    if (index < 0 || index >= kMaxSlots || level < 0 || level >= kFlowerSteps) return 0;
    const int base = upgradeExp[Row(shelf) * kMaxSlots + index][level];
    // A step that does not exist must stay at 0; adding the cycle surcharge would give it a cost
    // on later cycles.
    if (base == 0) return 0;
    // Full passes through the rows: shelf 12 gives 0, shelf 13 gives 1 and shelf 27 gives 2. A
    // negative shelf pays no surcharge.
    const std::int64_t cycles = std::max(shelf, 0) / kRows;
    // Summed in 64 bits and capped, so a very high shelf cannot overflow into a negative cost.
    return static_cast<int>(std::min<std::int64_t>(INT_MAX, base + kCycleExp * cycles));
}

int ShelvesModel::GetCurrenteExp() const { return std::max(0, Store().GetInt(kCurExpKey, 0)); }

void ShelvesModel::SetCurrenteExp(int exp) { Store().SetInt(kCurExpKey, exp); }

// Zero means the step is full, which is what LevelUp and PointFeeding test for.
int ShelvesModel::GetUpgradeLeftExp() const { return std::max(0, CurrentStepExp() - GetCurrenteExp()); }

float ShelvesModel::GetCurrentPer() const {
    const int need = CurrentStepExp();
    // A step without a cost counts as full, which also avoids dividing by zero. Otherwise 500 of
    // 2000 gives 0.25.
    if (need <= 0) return 1.0f;
    return std::clamp(static_cast<float>(GetCurrenteExp()) / static_cast<float>(need), 0.0f, 1.0f);
}

int ShelvesModel::AddExp(int expToAdd) {
    if (expToAdd < 0) {
        engine::Log::Warning("ShelvesModel: AddExp of " + std::to_string(expToAdd) + " points; taking none");
        expToAdd = 0;
    }
    const int current = GetCurrenteExp();
    const int left = CurrentStepExp() - current;
    // A full step takes nothing and fires no event; the caller keeps its points until LevelUp.
    if (left < 1) return 0;
    // With 1900 of 2000 stored, an offer of 300 takes 100. The caller must deduct the returned
    // amount, not the offer.
    const int taken = std::min(expToAdd, left);
    // Stored before the event, so that listeners read the new value.
    SetCurrenteExp(current + taken);
    expChangeAction.Invoke();
    // Only what the garden took counts: the rest goes back to the player and may be poured
    // again later, and must not count twice.
    if (taken > 0) QuestModel::Instance().NotifyQuestNewProgress(QuestType::EarnPoints, taken);
    return taken;
}

// Advances one step and saves it; returns false and changes nothing while experience is missing.
// It fires no event, so the caller has to update the view.
bool ShelvesModel::LevelUp() {
    if (GetUpgradeLeftExp() > 0) return false;
    const ShelfType kind = GetShelfType(curShelfIndex);
    ++shelfItemLevel;
    SetShelfItemLevel(shelfItemLevel);
    // An animal is done after its one step, a flower when the level reaches 6.
    const bool slotDone = kind != ShelfType::flower || shelfItemLevel >= kFlowerSteps;
    if (slotDone) {
        // Finishing slot 4 of shelf 0 leads to shelf 1, slot 0; any earlier slot only moves on to
        // its neighbour.
        if (shelfItemIndex >= GetShelfItemCount(curShelfIndex) - 1) {
            ++curShelfIndex;
            SetCurrentShelf(curShelfIndex);
            // Entering a shelf beyond the last one adds it to the total, and ShelvesController
            // creates it at its next refresh.
            if (totalShelfCount < curShelfIndex + 1) SetTotalShelfCount(totalShelfCount + 1);
            shelfItemIndex = 0;
        } else {
            ++shelfItemIndex;
        }
        SetShelfItemIndex(shelfItemIndex);
        shelfItemLevel = 0;
        SetShelfItemLevel(0);
    }
    // Nothing is carried over, as AddExp stops at the step's cost; the next step starts empty.
    SetCurrenteExp(0);
    return true;
}

// These three write only the store, so callers must set the matching field themselves.
// SetTotalShelfCount does both.
void ShelvesModel::SetShelfItemLevel(int level) { Store().SetInt(kItemLevelKey, level); }
void ShelvesModel::SetCurrentShelf(int shelf) { Store().SetInt(kCurShelfKey, shelf); }
void ShelvesModel::SetShelfItemIndex(int index) { Store().SetInt(kItemIndexKey, index); }

void ShelvesModel::SetTotalShelfCount(int count) {
    totalShelfCount = count;
    Store().SetInt(kTotalCountKey, count);
}
