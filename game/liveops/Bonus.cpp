/*
 * Labels a prize slot from the jackpot table and reports a hit with the slot's own prize.
 */
#include "game/liveops/Bonus.h"

#include "engine/ui/Text.h"
#include "game/liveops/JackpotModle.h"

void Bonus::Init(BonusType label) {
    const int i = static_cast<int>(label) - 1;
    // Null gives index -1 and so an empty label.
    const bool known = i >= 0 && i < static_cast<int>(JackpotModle::JackpotBonus.size());
    if (engine::Text* t = bounsText.Get()) t->SetText(known ? JackpotModle::JackpotBonus[static_cast<size_t>(i)] : "");
}

void Bonus::OnClick(bool /*isTrigger*/) { JackpotModle::Instance().SlotHit(bonusType); }
