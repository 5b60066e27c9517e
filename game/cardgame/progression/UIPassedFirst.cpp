/*
 * Plays the first-pass sound and refreshes the result on opening, then checks for the next pop-up
 * after closing.
 */
#include "game/cardgame/progression/UIPassedFirst.h"

#include "game/app/UISound.h"
#include "game/app/ViewFinishController.h"

void UIPassedFirst::OnEnter() {
    UIBasePanel::OnEnter();
    UISound::Play("pass_first");
    result.Refresh();
}

void UIPassedFirst::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    ViewFinishController::CheckPopUp();
}
