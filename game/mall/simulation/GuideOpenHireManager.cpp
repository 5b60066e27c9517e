/*
 * Moves the manager hint from unset to ready by watching the wallet, and to done when SetFinish is
 * called. The state is stored before finishAction is raised, because RefreshContent runs again
 * inside that call and must find the hint ready to stop there.
 */
#include "game/mall/simulation/GuideOpenHireManager.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/GuideOneTime.h"

bool GuideOpenHireManager::IsReady() { return engine::Prefs::Get().GetInt(kKey, 0) == GuideOneTime::kReady; }
bool GuideOpenHireManager::IsFinish() { return engine::Prefs::Get().GetInt(kKey, 0) == GuideOneTime::kDone; }

void GuideOpenHireManager::SetReady() {
    // Tests the ready state alone, so a caller must rule out a finished hint first, as
    // RefreshContent does.
    if (IsReady()) return;
    engine::Prefs::Get().SetInt(kKey, GuideOneTime::kReady);
    finishAction.Invoke();
}

void GuideOpenHireManager::SetFinish() {
    if (IsFinish()) return;
    engine::Prefs::Get().SetInt(kKey, GuideOneTime::kDone);
    finishAction.Invoke();
}

void GuideOpenHireManager::Start() {
    finishAction.Add(this, [this] { RefreshContent(); });
    // A hint already ready at creation has nothing more to learn from the wallet.
    if (!IsReady()) DataManager::Instance().cashChangeAction.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void GuideOpenHireManager::RefreshContent() {
    if (!IsFinish() && DataManager::Instance().GetCurrentCash() > BigNum(kReadyAbove)) SetReady();
    if (engine::GameObject* hand = gameObject()->FindChild("hand")) hand->SetActive(false);
}
