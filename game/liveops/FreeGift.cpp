/*
 * Redraws a gift's badge, label, countdown and button from the Ready and WaitSeconds answers of
 * its subclass. The label and the countdown exclude each other.
 */
#include "game/liveops/FreeGift.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/TimeManager.h"
#include "game/app/ViewShow.h"
#include "game/liveops/FreeCoins.h"

void FreeGift::Start() {
    // Drawn once by hand, since the repeating call first fires a second later.
    RefreshContent();
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    InvokeRepeating("RefreshContent", 1, 1);
}

void FreeGift::SetButtonLive(bool live) {
    if (engine::Button* b = buttonCollect.Get()) b->SetInteractable(live);
}

void FreeGift::RefreshContent() {
    const TimeManager* clock = TimeManager::Instance();
    const bool ready = Ready();
    const bool counting = clock && clock->isNetworkTimeReady && !ready;
    ViewShow::Set(objTips, ready);
    if (engine::Text* t = textCollect.Get()) t->gameObject()->SetActive(!counting);
    if (engine::Text* t = textCountDown.Get()) {
        t->gameObject()->SetActive(counting);
        t->SetText(FreeCoins::CountDownText(FreeCoins::SecondsLeft(WaitSeconds())));
    }
    // A virtual call, so FreeBonus also switches its animator and tint here.
    SetButtonLive(ready);
}
