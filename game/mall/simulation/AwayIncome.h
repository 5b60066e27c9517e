#pragma once
#include "game/app/BigNum.h"

// The time away that a mall's idle-cash pop-up is still to pay, with the income rate stored
// when it was found. The screen stamps the away clock every second while it runs, so the
// interval is set down here the moment a start or resume finds it, and stays until the pop-up
// pays it: a frame, a pause or a kill before then loses none of it.
class AwayIncome {
public:
    static constexpr float kMaxSeconds = 604800;

    // The mall is shown again: when it was away more than five minutes with income stored,
    // adds that interval (up to seven days in all) to what is pending, stamps the away clock
    // and flags the pop-up. True when something is pending.
    static bool Check(int cashType, int building);
    // Pending seconds (0 when none) and the rate stored with them.
    static float PendingSeconds(int cashType, int building);
    static BigNum PendingRate(int cashType, int building);
    // The pop-up has paid: nothing is pending any more.
    static void Paid(int cashType, int building);
};
