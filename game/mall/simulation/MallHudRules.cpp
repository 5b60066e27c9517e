/*
 * Turns plain numbers into the texts, flags and rates of the mall screen. The functions keep no
 * state; where an earlier answer matters, as for the to-top shortcut, the caller passes it in.
 */
#include "game/mall/simulation/MallHudRules.h"

#include <cmath>

#include "game/app/FloatText.h"
#include "game/app/MultiLanguage.h"

// Any rate above nothing counts: the amount comparison reads a rate below 1 at unit 0 as 0,
// and a mall earning 0.06 a second still earns something in two hours.
bool MallHudRules::ShouldOfferIdleCash(float awaySeconds, const BigNum& idleCash) {
    return awaySeconds > kIdlePopUpSeconds && idleCash.bigNumValue() > 0;
}

std::string MallHudRules::AdBoostTime(double seconds) {
    // Both casts cut off the rest, and hours do not roll over into days: 7199 s gives "1h 59m" and
    // 90000 s "25h 0m".
    const auto hours = static_cast<long long>(seconds / 3600);
    const auto minutes = static_cast<long long>((seconds - 3600.0 * static_cast<double>(hours)) / 60);
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

std::string MallHudRules::MultiplierBadge(float times) {
    // Written as a negation so that a NaN gives no badge either.
    if (!(times > 1)) return {};
    return "x" + FloatText::Write(times);
}

std::string MallHudRules::UpgradeStepsText(int mode, const std::array<int, 4>& expectedSteps) {
    if (mode > 2 || mode < 0) return MultiLanguage::GetLanguageStringById(kMaxText);
    return " x" + std::to_string(expectedSteps[static_cast<size_t>(mode)]);
}

MallHudRules::Shortcuts MallHudRules::ScrollShortcuts(float v, int openFloors, bool toTopShown) {
    Shortcuts s{v >= 0.2f, toTopShown};
    // With 10 floors open the limit is 10 / 30 * 0.8, about 0.27: at v 0.3 the shortcut goes, at
    // 0.1 it shows. Below three floors the second branch is skipped and the earlier answer stands.
    if (v > static_cast<float>(openFloors) / kFloorCount * 0.8f) {
        s.toTop = false;
    } else if (openFloors >= 3) {
        s.toTop = true;
    }
    return s;
}

BigNum MallHudRules::IncomeRate(const BigNum& stores, const BigNum& elevator, const BigNum& warehouse) {
    // The slowest station limits the mall: outputs of 50, 30 and 80 give 30 / 10 = 3 a second.
    BigNum least = stores;
    if (elevator < least) least = elevator;
    if (warehouse < least) least = warehouse;
    return least / 10.0f;
}
