/*
 * Builds the list of gear prices as display text by walking from one fixed price to the next and
 * filling the gap between them. Each fixed text becomes a Price of three digits and a power of
 * ten, NextBetween picks the prices of the gap one at a time, and Text turns each back into a
 * string. Each pick starts from the price actually chosen before it, so rounding errors do not add
 * up.
 */
#include "game/mall/management/GearPriceList.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/app/BigNum.h"

namespace {

// A price of three significant digits: digits × 10 ^ (power - 2), digits 100 to 999.
struct Price {
    int digits = 100;
    int power = 0;

    double Log() const { return std::log10(static_cast<double>(digits)) + power - 2; }

    // Rounding can carry into a fourth digit: 999.7 has power 2 and rounds to 1000, which is
    // stored as digits 100 with power 3.
    static Price Nearest(double log10Value) {
        Price p;
        p.power = static_cast<int>(std::floor(log10Value));
        long d = std::lround(std::pow(10.0, log10Value - p.power + 2));
        if (d >= 1000) {
            d = 100;
            ++p.power;
        }
        p.digits = static_cast<int>(d < 100 ? 100 : d);
        return p;
    }

    // The next price of three digits up or down.
    Price Stepped(int by) const {
        // Steps across a power of ten stay exact for the small nudges used here: 999 stepped by 2
        // gives 101 one power up, and 100 stepped by -1 gives 999 one power down.
        Price p = *this;
        p.digits += by;
        if (p.digits >= 1000) {
            p.digits = 100 + (p.digits - 1000);
            ++p.power;
        } else if (p.digits < 100) {
            p.digits = 1000 - (100 - p.digits);
            --p.power;
        }
        return p;
    }

    std::string Text() const {
        const int unit = power / 3;
        const int wholeDigits = power % 3 + 1;
        std::string number = std::to_string(digits);
        // Zeros are cut only behind a decimal point: digits 710 with two whole digits become
        // "71.0" and then "71", while a whole number such as 210 must keep its zero.
        if (wholeDigits < 3) {
            number.insert(static_cast<size_t>(wholeDigits), ".");
            while (number.back() == '0') number.pop_back();
            if (number.back() == '.') number.pop_back();
        }
        return number + std::string(BigNum::uintString[static_cast<size_t>(unit)]);
    }

    // The number must be above zero, since its logarithm is taken; each unit then adds three
    // powers of ten.
    static Price FromText(const char* text) {
        const std::string unit = BigNum::GetUnitString(text);
        const std::string number(text, std::string(text).size() - unit.size());
        const double value = std::strtod(number.c_str(), nullptr);
        return Nearest(std::log10(value) + 3.0 * BigNum::GetUnitIndex(unit));
    }
};

bool RatioFits(double logRatio, double min, double max) {
    return logRatio >= std::log10(min) && logRatio <= std::log10(max);
}

// The next entry may stand at candidate: its ratio to the one before fits, and the fixed entry
// `stepsLeft` further on can still be reached with ratios that leave room for rounding.
bool Fits(const Price& previous, const Price& candidate, const Price& target, int stepsLeft) {
    if (!RatioFits(candidate.Log() - previous.Log(), GearPriceList::kMinRatio, GearPriceList::kMaxRatio))
        return false;
    // This is the average ratio still needed to reach target. On the last step it is the real
    // ratio and gets the full limits; earlier it must stay within 1.693 to 1.707. The caller keeps
    // stepsLeft at 1 or more.
    const double perStep = (target.Log() - candidate.Log()) / stepsLeft;
    if (stepsLeft == 1) return RatioFits(perStep, GearPriceList::kMinRatio, GearPriceList::kMaxRatio);
    return RatioFits(perStep, GearPriceList::kMinRatio + 0.003, GearPriceList::kMaxRatio - 0.003);
}

// From previous there are stepsLeft + 1 steps to target. Between 121aa at 5 and 1.01ab at 9, entry
// 6 has three steps left, the even ratio is about 1.6997, and 205.67 rounds to 206aa, which fits
// without a nudge.
Price NextBetween(const Price& previous, const Price& target, int stepsLeft) {
    const double even = (target.Log() - previous.Log()) / (stepsLeft + 1);
    const Price nearest = Price::Nearest(previous.Log() + even);
    // Nudges go outward from zero, so the fitting price closest to the even one wins; if none of
    // the seven fits, the unnudged price is used.
    for (int nudge : {0, 1, -1, 2, -2, 3, -3}) {
        const Price candidate = nearest.Stepped(nudge);
        if (Fits(previous, candidate, target, stepsLeft)) return candidate;
    }
    return nearest;
}

} // namespace

const std::vector<GearPriceList::Entry>& GearPriceList::FixedEntries() {
    // Indices must rise. Neighbours such as 670 and 671 leave no gap, so both texts are used as
    // they stand.
    static const std::vector<Entry> entries = {
        {0, "8.51aa"},   {1, "14.4aa"},  {2, "24.6aa"},  {3, "41.8aa"},  {4, "71aa"},   {5, "121aa"},
        {9, "1.01ab"},   {10, "1.71ab"}, {100, "943ah"}, {200, "105ap"}, {300, "11.6ax"}, {400, "1.29bf"},
        {500, "143bm"},  {600, "15.8bu"}, {670, "214bz"}, {671, "364bz"}, {672, "618bz"},
    };
    return entries;
}

// The count should be at least 1, because the first price goes in before any check against it.
std::vector<std::string> GearPriceList::Build(int count) {
    std::vector<std::string> prices;
    prices.reserve(static_cast<size_t>(count));
    const std::vector<Entry>& fixed = FixedEntries();
    Price previous = Price::FromText(fixed.front().text);
    prices.push_back(previous.Text());
    for (size_t k = 1; k < fixed.size() && static_cast<int>(prices.size()) < count; ++k) {
        const Price target = Price::FromText(fixed[k].text);
        for (int i = fixed[k - 1].index + 1; i < fixed[k].index && static_cast<int>(prices.size()) < count; ++i) {
            previous = NextBetween(previous, target, fixed[k].index - i);
            prices.push_back(previous.Text());
        }
        if (static_cast<int>(prices.size()) < count) prices.push_back(target.Text());
        previous = target;
    }
    // The last fixed index is 672, so a count above 673 gives a shorter list and this warning.
    if (static_cast<int>(prices.size()) < count)
        engine::Log::Warning("Gear prices end at position " + std::to_string(prices.size()));
    return prices;
}
