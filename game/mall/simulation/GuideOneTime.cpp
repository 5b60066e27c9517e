/*
 * Keeps a hint's progress as one stored number that moves from unset to ready to done. Each change
 * is stored first and then raised on an action that the whole family shares, so the refreshes it
 * causes read the new state.
 */
#include "game/mall/simulation/GuideOneTime.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"

bool GuideOneTime::IsReady() const { return engine::Prefs::Get().GetInt(Key(), 0) == kReady; }
bool GuideOneTime::IsFinish() const { return engine::Prefs::Get().GetInt(Key(), 0) == kDone; }

void GuideOneTime::SetReady() {
    // A finished hint stays finished: without the second test, the SetReady in Start would reopen
    // it at each creation.
    if (IsReady() || IsFinish()) return;
    engine::Prefs::Get().SetInt(Key(), kReady);
    finishAction.Invoke();
}

void GuideOneTime::SetFinish() {
    if (IsFinish()) return;
    engine::Prefs::Get().SetInt(Key(), kDone);
    finishAction.Invoke();
}

void GuideOneTime::Start() {
    finishAction.Add(this, [this] { RefreshContent(); });
    SetReady();
    RefreshContent();
}

void GuideOneTime::RefreshContent() { ShowHand(IsReady() && !IsFinish()); }

void GuideOneTime::ShowHand(bool shown) {
    if (engine::GameObject* hand = gameObject()->FindChild("hand")) hand->SetActive(shown);
}
