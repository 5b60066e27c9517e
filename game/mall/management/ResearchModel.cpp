/*
 * Answers what a research item costs, what it gives and whether it may advance, by combining
 * stored levels and gear counts with fixed tables. Raise ties the parts together: CanRaise checks
 * the opening order, GetUpgradeGears prices the step, ChangeResearchGear takes the gears and
 * UpgradeItemLevel stores the new level. A tree number doubles as a ResearchType, so tree 1 is
 * paid for with Blue gears.
 */
#include "game/mall/management/ResearchModel.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/BigNum.h"
#include "game/mall/management/GearPriceList.h"

namespace {

constexpr const char* kUnlockKey = "research_unlock";
constexpr float kTenGearsFactor = 286;
// One column for each level from 0 to kMaxLevel, 11 in all, so a level is its own column index.
constexpr int kLevelColumns = ResearchModel::kMaxLevel + 1;

using Row = std::array<float, kLevelColumns>;

// Gears for level L to L + 1, the same for every item; the last column is never spent.
constexpr Row kGearCosts = {10, 1, 2, 3, 5, 7, 10, 10, 10, 10, 10};

// The bonus percentages by level, rows A to G.
constexpr std::array<Row, 7> kBonusRows = {{
    {0, 40, 44, 48.5f, 53, 57.5f, 62, 67, 72, 77, 82.5f},
    {0, 20, 23.5f, 27, 31, 35, 39, 43, 47.5f, 52, 56.5f},
    {0, 20, 21.5f, 23, 24.5f, 26, 27.5f, 29, 30.5f, 32, 33.5f},
    {0, 15, 18.5f, 22, 25.5f, 29.5f, 33.5f, 37.5f, 41.5f, 45.5f, 50},
    {0, 15, 16.5f, 18, 19.5f, 21, 22.5f, 24, 25.5f, 27, 28.5f},
    {0, 10, 13.5f, 17, 20.5f, 24, 27.5f, 31.5f, 35.5f, 39.5f, 43.5f},
    {0, 10, 12, 14, 15.5f, 17, 18.5f, 20, 21.5f, 23, 24.5f},
}};
// The order must follow the rows of kBonusRows, because the value is used as the row index: C is
// 2, the row that starts 0, 20, 21.5.
enum BonusRow { A, B, C, D, E, F, G };

// The bonus row of each item, by tree.
const std::array<std::vector<BonusRow>, ResearchModel::kTreeCount> kItemRows = {{
    {A, A, A, A, A, B, A, A, A, A, A, B, A, A, A, A, A, B},
    {C, D, C, D, E, B, E, F, E, F, G, A},
    {D, D, E, D, D, B, D, D, D, E, E, B, E, E, D, E, E, B},
}};

// The key text is the name under which counts are stored, spelling included; with a changed key
// the counts already saved would read as 0.
std::string GearKey(ResearchType kind) { return std::string("reseach_gear") + ResearchModel::TypeName(kind); }
std::string GearIndexKey(ResearchType kind) {
    return std::string("reseach_gear_index") + ResearchModel::TypeName(kind);
}
// Tree 1, item 4 is stored under "research_item_level_1_4".
std::string LevelKey(int tree, int item) {
    return "research_item_level_" + std::to_string(tree) + "_" + std::to_string(item);
}

bool IsLevel(int level) { return level >= 0 && level <= ResearchModel::kMaxLevel; }

} // namespace

ResearchModel::ResearchModel() : gearPrices(GearPriceList::Build(kGearPriceCount)) {}

const char* ResearchModel::TypeName(ResearchType kind) {
    switch (kind) {
    case ResearchType::Green: return "Green";
    case ResearchType::Blue: return "Blue";
    case ResearchType::Red: return "Red";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Green";
}

int ResearchModel::ItemCount(int tree) {
    return tree >= 0 && tree < kTreeCount ? kItemCounts[static_cast<size_t>(tree)] : 0;
}

bool ResearchModel::IsItem(int tree, int item) { return item >= 0 && item < ItemCount(tree); }

bool ResearchModel::IsResearchUnlocked() const { return engine::Prefs::Get().GetInt(kUnlockKey, 0) == 1; }

void ResearchModel::SetResearchUnlocked() { engine::Prefs::Get().SetInt(kUnlockKey, 1); }

int ResearchModel::GetResearchGearCount(ResearchType kind) const { return engine::Prefs::Get().GetInt(GearKey(kind), 0); }

bool ResearchModel::ChangeResearchGear(ResearchType kind, int count) {
    // The sum is made in 64 bits because 2147483647 + 1 does not fit an int; here it becomes
    // 2147483648 and the upper check refuses it.
    const std::int64_t n = static_cast<std::int64_t>(GetResearchGearCount(kind)) + count;
    if (n < 0) return false;
    if (n > std::numeric_limits<int>::max()) {
        engine::Log::Warning(std::string("Gears of kind ") + TypeName(kind) + " would pass what is kept; refused");
        return false;
    }
    engine::Prefs::Get().SetInt(GearKey(kind), static_cast<int>(n));
    return true;
}

int ResearchModel::GetCurrentGearIndex(ResearchType kind) const {
    return engine::Prefs::Get().GetInt(GearIndexKey(kind), 0);
}

void ResearchModel::GearIndexMove(ResearchType kind, int step) {
    // From position 670 a step of 10 gives 680 and is held at 673, while from 3 a step of -5 is
    // held at 0.
    const std::int64_t n = static_cast<std::int64_t>(GetCurrentGearIndex(kind)) + step;
    // Past the end the list sells nothing; a position held there stays there.
    engine::Prefs::Get().SetInt(GearIndexKey(kind), static_cast<int>(std::min<std::int64_t>(
                                                        std::max<std::int64_t>(n, 0), kGearPriceCount)));
}

// The kind is ignored: all colours share one price list and differ only in the position each has
// reached.
std::string ResearchModel::Get1GearPrice(ResearchType, int index) const {
    if (index < 0 || index >= kGearPriceCount) return "";
    return gearPrices[static_cast<size_t>(index)];
}

std::string ResearchModel::Get10GearPrice(ResearchType kind, int index) const {
    const std::string one = Get1GearPrice(kind, index);
    // An empty price has to stay empty, since that is how callers learn nothing is for sale; it
    // must not go on to be read as a number.
    if (one.empty()) return "";
    return (BigNum(one) * kTenGearsFactor).GetStringForShow();
}

int ResearchModel::GetUpgradeItemLevel(int tree, int item) const {
    return engine::Prefs::Get().GetInt(LevelKey(tree, item), 0);
}

bool ResearchModel::UpgradeItemLevel(int tree, int item) {
    if (!IsItem(tree, item)) return false;
    const int level = GetUpgradeItemLevel(tree, item);
    if (level >= kMaxLevel || level < 0) return false;
    engine::Prefs::Get().SetInt(LevelKey(tree, item), level + 1);
    return true;
}

int ResearchModel::GetUpgradeGears(int tree, int item, int level) const {
    if (!IsItem(tree, item) || !IsLevel(level)) return 0;
    // Opening an item (level 0 to 1) takes 10 gears, while level 1 to 2 takes just 1.
    return static_cast<int>(kGearCosts[static_cast<size_t>(level)]);
}

float ResearchModel::GetUpgradePercentage(int tree, int item, int level) const {
    if (!IsItem(tree, item) || !IsLevel(level)) return 0;
    const BonusRow row = kItemRows[static_cast<size_t>(tree)][static_cast<size_t>(item)];
    // Tree 0, item 5 uses row B, so at level 3 its bonus is 27.
    return kBonusRows[static_cast<size_t>(row)][static_cast<size_t>(level)];
}

int ResearchModel::NextToOpen(int tree) const {
    // Items open in index order: with levels 3, 1, 0, 0 the answer is 2. A tree number out of
    // range has no items and gives -1.
    for (int item = 0; item < ItemCount(tree); ++item)
        if (GetUpgradeItemLevel(tree, item) == 0) return item;
    return -1;
}

bool ResearchModel::CanRaise(int tree, int item) const {
    if (!IsItem(tree, item)) return false;
    const int level = GetUpgradeItemLevel(tree, item);
    if (level == 0) return NextToOpen(tree) == item;
    return level > 0 && level < kMaxLevel;
}

ResearchModel::RaiseResult ResearchModel::Raise(int tree, int item) {
    if (!CanRaise(tree, item)) return RaiseResult::NotOffered;
    // The cost depends on the present level, so it is read before the level goes up.
    const int cost = GetUpgradeGears(tree, item, GetUpgradeItemLevel(tree, item));
    // Spending comes first because it is the step that can be refused. CanRaise has already ruled
    // out the cases in which UpgradeItemLevel would return false.
    if (!ChangeResearchGear(static_cast<ResearchType>(tree), -cost)) return RaiseResult::NotEnoughGears;
    UpgradeItemLevel(tree, item);
    return RaiseResult::Raised;
}
