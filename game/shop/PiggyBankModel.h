#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/shop/PiggyStatus.h"

// The piggy banks: six in a row, each unlocked at a higher open-level count, filled with gems
// at level ends and sold through the host once they hold more than 500. All state is read from
// the store at each query, so a wiped store shows at once.
class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
public:
    static constexpr const char* kGemsKey = "piggy_gems";
    static constexpr const char* kIndexKey = "piggy_Index";
    static constexpr const char* kNewKey = "new_piggy";
    // A piggy is full at maxGems and can be bought above minBuyGems.
    static inline int maxGems = 1000;
    static inline int minBuyGems = 500;
    // Piggy i is offered once the open-level count is above entry i; the server may replace
    // the list.
    static inline std::vector<int> openLevels{6, 10, 15, 80, 130, 152};
    // The gems of a level end's first, second and third star.
    static constexpr std::array<int, 6> starGems{20, 40, 80, 20, 40, 80};

    // Raised when the gems or the current piggy change.
    engine::Action<> changeAction;
    // Copies of the stored values as last read.
    mutable int currentGems = 0;
    mutable int piggyIndex = 0;

    static void ResetConfig();

    int CurrentGems() const;
    void SetCurrentGems(int gems);
    int PiggyIndex() const;
    void SetPiggyIndex(int index);

    PiggyStatus GetStatus() const;
    // The piggy can be paid for now.
    bool IsBuyable() const { return IsBuyable(GetStatus()); }
    static bool IsBuyable(PiggyStatus status) { return status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full; }
    // Adds gems up to the full piggy, queueing the piggy panel when the count passes the buy
    // threshold or fills; false when the piggy was already full or nothing was offered.
    bool AddGems(int gems);
    void SetPiggyBought();
    void SetNewReaded();

private:
    static std::string NewKey(int index);
};
