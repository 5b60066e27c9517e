/*
 * Checks every booster type for its newly added mark, plays a sound on opening if one is set, and
 * clears the marks on closing.
 */
#include "game/cardgame/progression/UIInventory.h"

#include "game/app/UISound.h"
#include "game/cardgame/progression/BoosterModel.h"

bool UIInventory::AnyNewAdded() {
    const BoosterModel& model = BoosterModel::Instance();
    for (int i = 0; i < static_cast<int>(BoosterType::Count); ++i)
        if (model.IsBoosterNewAdded(static_cast<BoosterType>(i))) return true;
    return false;
}

void UIInventory::OnEnter() {
    UIBasePanel::OnEnter();
    if (AnyNewAdded()) UISound::Play(kNewItemSound);
}

// Marks are cleared after the close animation, so they stay set while the panel is open.
void UIInventory::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    BoosterModel& model = BoosterModel::Instance();
    for (int i = 0; i < static_cast<int>(BoosterType::Count); ++i) model.SetBoosterNewAddedRead(static_cast<BoosterType>(i));
}
