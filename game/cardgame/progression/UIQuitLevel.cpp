/*
 * Closes the quit confirmation, then either passes the tap to an out-of-moves panel that is
 * showing, or takes a life and schedules the map by method name.
 */
#include "game/cardgame/progression/UIQuitLevel.h"

#include "game/app/BottomViewsManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIAddMoves.h"

UIQuitLevel::UIQuitLevel() { RegisterMethod("DelayJump", [] { DelayJump(); }); }

void UIQuitLevel::OnButtonOkTaped() {
    UISound::ButtonTaped();
    OnCloseAnimationFinshied();
    // This path returns before a life is taken or the jump is scheduled, so what follows is left
    // to that panel's handler.
    if (UIAddMoves* addMoves = UIAddMoves::Instance(); UIManager::IsShowing(addMoves)) {
        addMoves->OnButtonEndGameTaped();
        return;
    }
    LivesModel::Instance().SubtracALife();
    Invoke("DelayJump", kMapDelay);
    UIManager::Instance().OpenPanel(UIPanelType::UIBreakHeart);
}

void UIQuitLevel::DelayJump() {
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(views->MapView());
}
