#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/app/BaseSingleton.h"

// Gear kinds; the same numbers name the research trees and match the cash types in order.
enum class ResearchType { Green = 0, Blue = 1, Red = 2 };

// The research trees shared by every mall: gears owned, gear price positions, item levels and
// the unlock, all read from the preference store at each query and written at once, beside
// the built-in tables of gear costs, bonus percentages and gear prices.
class ResearchModel : public BaseSingleton<ResearchModel> {
public:
    static constexpr int kTreeCount = 3;
    static constexpr int kMaxLevel = 10;
    static constexpr int kGearPriceCount = 673;
    static constexpr std::array<int, kTreeCount> kItemCounts = {18, 12, 18};
    // Coin prices of one and of ten gears.
    static constexpr std::array<int, 2> gearBuyPrices = {99, 999};
    static constexpr const char* kUnlockPrice = "2.8ab";

    // What a tap on an item's bottom button came to.
    enum class RaiseResult { Raised, NotEnoughGears, NotOffered };

    ResearchModel();

    static const char* TypeName(ResearchType kind);
    static int ItemCount(int tree);

    bool IsResearchUnlocked() const;
    void SetResearchUnlocked();

    int GetResearchGearCount(ResearchType kind) const;
    // Adds count (negative to spend). A result below 0, or past what a stored integer holds,
    // is refused: false and nothing stored.
    bool ChangeResearchGear(ResearchType kind, int count);

    int GetCurrentGearIndex(ResearchType kind) const;
    void GearIndexMove(ResearchType kind, int step);
    // The price of one (ten) gears at a price position; empty past either end of the list,
    // and an empty price sells nothing.
    std::string Get1GearPrice(ResearchType kind, int index) const;
    std::string Get10GearPrice(ResearchType kind, int index) const;

    int GetUpgradeItemLevel(int tree, int item) const;
    // Raises the item by one level; false (and nothing stored) at the last level or for an
    // item outside the trees.
    bool UpgradeItemLevel(int tree, int item);
    // Gears needed from level to level + 1, and the bonus percentage at a level; 0 outside
    // the tables.
    int GetUpgradeGears(int tree, int item, int level) const;
    float GetUpgradePercentage(int tree, int item, int level) const;
    // The bonus percentage of an item at the level it has now.
    float GetCurrentPercentage(int tree, int item) const {
        return GetUpgradePercentage(tree, item, GetUpgradeItemLevel(tree, item));
    }

    // The first item of a tree still at level 0, or -1 when every item is open.
    int NextToOpen(int tree) const;
    // An item can take its next level: an opened item below the last level, or the tree's
    // next item to open.
    bool CanRaise(int tree, int item) const;
    // Spends the gears of the item's own colour for its next level and raises it, both or
    // neither.
    RaiseResult Raise(int tree, int item);

    const std::vector<std::string>& GearPrices() const { return gearPrices; }

private:
    static bool IsItem(int tree, int item);

    // One price text per position, made once from the fixed entries.
    std::vector<std::string> gearPrices;
};
