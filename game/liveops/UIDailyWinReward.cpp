#include "game/liveops/UIDailyWinReward.h"

#include "game/app/UISound.h"
#include "game/app/ViewShow.h"

void UIDailyWinReward::OnEnter() {
    UIBasePanel::OnEnter();
    ViewShow::Set(panelReward, true);
    ViewShow::Set(panelTip, false);
    // A notice with a reward stays until its claim; a plain one goes by itself.
    if (isRewards) {
        isRewards = false;
        return;
    }
    RegisterMethod("OnExit", [this] { OnExit(); });
    Invoke("OnExit", 1.2f);
}

void UIDailyWinReward::ButtonClaim() {
    UISound::ButtonTaped();
    OnExit();
}
