/*
 * Shows or hides the upgrade hand from a stored flag and the wallet. SetFinish stores the flag
 * before raising finishAction, so the refresh it causes hides the hand; a second call changes
 * nothing.
 */
#include "game/mall/simulation/GuideUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"

bool GuideUpgrade::IsFinish() { return engine::Prefs::Get().GetInt(kKey, 0) == kDone; }

void GuideUpgrade::SetFinish() {
    if (IsFinish()) return;
    engine::Prefs::Get().SetInt(kKey, kDone);
    finishAction.Invoke();
}

void GuideUpgrade::Start() {
    finishAction.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void GuideUpgrade::RefreshContent() {
    const bool shown = !IsFinish() && DataManager::Instance().GetCurrentCash() > BigNum(kShowAbove);
    if (engine::GameObject* hand = gameObject()->FindChild("hand")) hand->SetActive(shown);
}
