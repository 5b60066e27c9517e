/*
 * Plays the daily win's closing sound whenever the panel is entered.
 */
#include "game/liveops/UIDailyWinEnd.h"

#include "game/app/UISound.h"

void UIDailyWinEnd::OnEnter() {
    UIBasePanel::OnEnter();
    UISound::Play("daily_win_end");
}
