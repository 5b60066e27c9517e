/*
 * Works out the price of a hire from the hire counter: TableCash reads the amount or extrapolates
 * it, then Price takes off the research discount and formats the result. The layer data is loaded
 * first, because both the row count and Row read the managers table.
 */
#include "game/mall/management/ManagerHirePrice.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/app/DataUtil.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/simulation/GridAmounts.h"
#include "game/mall/simulation/ManagerRoster.h"

namespace {

BigNum Row(int row) { return GridAmounts::Cell(DataUtil::managerData, row, 0, "managers price table"); }

const BigNum& Highest() {
    static const BigNum top = BigNum::FromParts(999.0f, BigNum::unitMax);
    return top;
}

// base x ratio^n by squaring, held at the highest amount once it would pass it.
BigNum Raised(BigNum base, float ratio, int n) {
    BigNum factor(ratio);
    while (n > 0) {
        if (n & 1) {
            const BigNum next = base * factor;
            // The ratio is at least 1, so a product smaller than its base is treated as overflow.
            if (next < base) return Highest();
            base = next;
        }
        n >>= 1;
        // No squaring after the last bit: it could overflow although the result itself still fits.
        if (n > 0) {
            const BigNum squared = factor * factor;
            if (squared < factor) return Highest();
            factor = squared;
        }
    }
    return base;
}

} // namespace

BigNum ManagerHirePrice::TableCash(int counter) {
    DataUtil::GetLayerData();
    const int last = DataUtil::managerData.Dimension(0) - 1;
    if (counter < 0) {
        engine::Log::Warning("Managers price table: hire counter " + std::to_string(counter) + " read as 0");
        counter = 0;
    }
    if (counter <= last) return Row(counter);
    const BigNum lastCash = Row(last);
    const BigNum before = Row(last - 1);
    // Last rows of 100 and 150 give a ratio of 1.5, so two hires past the end cost 150 * 1.5 * 1.5
    // = 337.5. A zero row before the last gives 1, and the maximum below keeps prices from
    // falling.
    const float ratio = before > BigNum(0.0f) ? (lastCash / before).GetNum() : 1.0f;
    return Raised(lastCash, std::max(ratio, 1.0f), counter - last);
}

std::string ManagerHirePrice::Price(int counter) {
    const float discount =
        ResearchModel::Instance().GetCurrentPercentage(ManagerRoster::kRedTree, kDiscountItem) / 100.0f;
    return (TableCash(counter) * (1.0f - discount)).GetStringForShow();
}
