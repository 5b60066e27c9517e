/*
 * Polls the free coins' collect check on a one-second repeating call and shows or hides the badge
 * to match.
 */
#include "game/liveops/FreeCoinsTip.h"

#include "game/app/ViewShow.h"
#include "game/liveops/FreeCoins.h"

void FreeCoinsTip::Start() {
    RegisterMethod("CheckTips", [this] { CheckTips(); });
    InvokeRepeating("CheckTips", 1, 1);
}

void FreeCoinsTip::CheckTips() { ViewShow::Set(objTips, FreeCoins::CanCollect()); }
