#pragma once
#include <array>
#include <string>

#include "game/app/BigNum.h"

// What the mall screen shows, decided from plain values so that the screen only copies it
// onto its widgets.
class MallHudRules {
public:
    static constexpr float kIdlePopUpSeconds = 300;
    static constexpr int kFloorCount = 30;
    static constexpr int kCalendarFloors = 4;
    static constexpr int kMaxText = 26;

    // Away longer than five minutes with income stored: the idle-cash pop-up is due.
    static bool ShouldOfferIdleCash(float awaySeconds, const BigNum& idleCash);
    // The ad boost's time left as whole hours and minutes: 3725 s reads "1h 2m".
    static std::string AdBoostTime(double seconds);
    // A multiplier badge: "x2", "x7.5"; empty when it is no raise (1 or less).
    static std::string MultiplierBadge(float times);
    // The income shown: the rate times the multiplier, doubled with the idle offer.
    static float ShownMultiplier(float totalTimes, bool idleOffer) { return idleOffer ? totalTimes * 2 : totalTimes; }
    // Normal malls show the prestige badge only once prestiged; ice and fire malls always.
    static bool ShowPrestigeBadge(int cashType, int prestige) { return cashType != 0 || prestige != 0; }
    // The bulk-upgrade mode button: " x1", " x10", " x50" from the panel's step table, or the
    // text for Max from mode 3 on.
    static std::string UpgradeStepsText(int mode, const std::array<int, 4>& expectedSteps);
    static int NextUpgradeMode(int mode) { return ((mode % 4) + 5) % 4; }
    // The calendar button: a reward is due (0) or the calendar never ran (-1), and the mall has
    // at least four floors.
    static bool ShowCalendar(float dailyLeft, int openFloors) {
        return (dailyLeft == 0 || dailyLeft == -1) && openFloors >= kCalendarFloors;
    }

    struct Shortcuts {
        bool toBottom;
        bool toTop;
    };
    // The scroll shortcuts at vertical position v (0 bottom, 1 top): to the bottom from 0.2
    // up; to the top while below the open floors, for towers of three floors or more (a lower
    // one keeps what it showed).
    static Shortcuts ScrollShortcuts(float v, int openFloors, bool toTopShown);
    // Where the tower's content jumps to, and the height it slides to, for the shortcuts
    // (floors 314 high).
    static constexpr float kFloorHeight = 314;
    static float ToTopStart(int openFloors) { return ToTopEnd(openFloors) + 200; }
    static float ToTopEnd(int openFloors) { return static_cast<float>(kFloorCount - openFloors) * kFloorHeight; }
    static float ToBottomStart(float screenHeight) { return 10430 - screenHeight; }
    static float ToBottomEnd(float screenHeight) { return 10630 - screenHeight; }
    // The income rate per second: the smallest of the stores', the elevator's and the
    // warehouse's output, over 10.
    static BigNum IncomeRate(const BigNum& stores, const BigNum& elevator, const BigNum& warehouse);
};
