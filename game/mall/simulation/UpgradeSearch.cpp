/*
 * Buys greedily, largest blocks first, with one running total carried through all three passes.
 * Each price is asked for the level reached so far, so maxStep and the total must advance
 * together.
 */
#include "game/mall/simulation/UpgradeSearch.h"

#include <algorithm>

namespace {

struct Search {
    const BigNum& cashLeft;
    float costFactor;
    UpgradeSearch::Result result;

    // Adds the price when the running total stays below the wallet.
    bool Take(const BigNum& price) {
        const BigNum priced = costFactor != 1.0f ? price * costFactor : price;
        const BigNum total = priced + result.maxSpendCash;
        if (!(total < cashLeft)) return false;
        result.maxSpendCash = total;
        return true;
    }

    void Blocks(int start, int& left, int size, const UpgradeSearch::Price& price) {
        // A remainder equal to size is left for the smaller passes: 100 levels become nine tens
        // and ten singles.
        while (left > size && Take(price(start + result.maxStep))) {
            result.maxStep += size;
            left -= size;
        }
    }
};

} // namespace

UpgradeSearch::Result UpgradeSearch::Run(int start, int topLevel, const BigNum& cashLeft, float costFactor,
                                         const Prices& prices) {
    Search search{cashLeft, costFactor, {}};
    if (start < 0 || start >= topLevel) return search.result;
    int left = topLevel - start;
    search.Blocks(start, left, 100, prices.hundred);
    search.Blocks(start, left, 10, prices.ten);
    const int singles = std::min(left, 10);
    int i = 0;
    while (i < singles && search.Take(prices.single(start + search.result.maxStep + i))) ++i;
    // Added after the loop, since the loop already counts i on top of maxStep.
    search.result.maxStep += i;
    return search.result;
}
