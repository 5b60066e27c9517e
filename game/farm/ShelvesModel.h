#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/farm/ShelfItemType.h"
#include "game/farm/ShelfType.h"

// The garden's progress: which shelf, slot and growth step is filling now, and how much of
// that step's experience is in. The layout repeats every 13 shelves, each repetition asking
// for more experience per step. Init loads the progress; the experience of the current step
// is read from and written to the store on each use.
class ShelvesModel : public BaseSingleton<ShelvesModel> {
public:
    static constexpr const char* kCurShelfKey = "shelves_cur_shelf";
    static constexpr const char* kItemIndexKey = "shelves_shelf_item_index";
    static constexpr const char* kItemLevelKey = "shelves_item_level";
    static constexpr const char* kCurExpKey = "shelves_cur_exp_";
    static constexpr const char* kTotalCountKey = "shelves_total_count";
    static constexpr int kRows = 13;
    static constexpr int kMaxSlots = 5;
    static constexpr int kMinShelves = 5;
    static constexpr int kFlowerSteps = 6;
    static constexpr int kCycleExp = 20000;

    int curShelfIndex = 0;
    int shelfItemIndex = 0;
    int shelfItemLevel = 0;
    int totalShelfCount = 0;
    engine::Action<> expChangeAction;

    // Loads the progress; the garden shows at least every shelf up to the current one.
    void Init();

    static ShelfType GetShelfType(int shelfInex);
    static int GetShelfItemCount(int shelfInex);
    static ShelfItemType GetShelftItemType(int shelfInex, int itemIndex);
    // The experience that growth step `level` of slot `index` on shelf `shelf` needs.
    static int GetUpgradeExp(int shelf, int index, int level);

    int GetCurrenteExp() const;
    void SetCurrenteExp(int exp);
    int GetUpgradeLeftExp() const;
    // The current step's fill, 0 to 1.
    float GetCurrentPer() const;
    // Pours experience into the current step and answers how much it took; what it does not
    // take stays with the caller.
    int AddExp(int expToAdd);
    // Grows the current slot by one step when that step is full; false, changing nothing,
    // when it is not (a second tap on the same check, or a view that had not caught up).
    bool LevelUp();

    void SetShelfItemLevel(int level);
    void SetCurrentShelf(int shelf);
    void SetShelfItemIndex(int index);

private:
    int CurrentStepExp() const { return GetUpgradeExp(curShelfIndex, shelfItemIndex, shelfItemLevel); }
    void SetTotalShelfCount(int count);
};
