/*
 * Refreshes the result and starts the celebration on opening, then has ViewFinishController check
 * for the next pop-up once closing has finished.
 */
#include "game/cardgame/progression/UILevelCompleted.h"

#include "game/app/ViewFinishController.h"
#include "game/cardgame/progression/UILevelCompletedContent.h"

void UILevelCompleted::OnEnter() {
    UIBasePanel::OnEnter();
    result.Refresh();
    if (UILevelCompletedContent* c = content.Get()) c->Play();
}

void UILevelCompleted::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    ViewFinishController::CheckPopUp();
}
