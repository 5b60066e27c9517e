/*
 * Shows or hides the power-ups button by the number of open levels and keeps its badge count
 * current. Awake subscribes to three events: a change of open levels runs RefreshContent, which
 * ends in ShowTip, while jackpot and wheel changes run ShowTip alone. The tokens kept from Awake
 * are what OnDestroy needs to unsubscribe.
 */
#include "game/cardgame/progression/PowerUpsItem.h"

#include "engine/core/GameObject.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/JackpotModle.h"

void PowerUpsItem::Awake() {
    openLevelToken = LevelDataManager::actionOpenLevelChanged.Add(this, [this] { RefreshContent(); });
    freeTimesToken = JackpotModle::Instance().OnChangeFreeTimes.Add(this, [this] { ShowTip(); });
    wheelToken = DailyBoosterWheelModel::actioStatusChanged.Add(this, [this] { ShowTip(); });
}

// Read again whenever the home view shows, besides the events.
void PowerUpsItem::OnEnable() { RefreshContent(); }

void PowerUpsItem::OnDestroy() {
    LevelDataManager::actionOpenLevelChanged.Remove(openLevelToken);
    // The instance is asked for only if it exists, so teardown does not go looking for a jackpot
    // model that is not there.
    if (JackpotModle::HasInstance()) JackpotModle::Instance().OnChangeFreeTimes.Remove(freeTimesToken);
    DailyBoosterWheelModel::actioStatusChanged.Remove(wheelToken);
}

void PowerUpsItem::RefreshContent() {
    if (engine::GameObject* b = button.Get())
        b->SetActive(LevelDataManager::Instance().OpenLevelsCount() > kShownAboveOpenLevels);
    ShowTip();
}

void PowerUpsItem::ShowTip() {
    const JackpotModle& jackpot = JackpotModle::Instance();
    const DailyBoosterWheelModel& wheel = DailyBoosterWheelModel::Instance();
    // Each source adds at most one, so the badge reads 1 or 2 and is hidden at 0, however many
    // free drops are waiting.
    const int n = (jackpot.IsValid() && jackpot.GetFreeCount() > 0 ? 1 : 0) +
                  (wheel.IsValid() && wheel.GetNextSpinTime() == 0 ? 1 : 0);
    if (engine::GameObject* badge = tip.Get()) badge->SetActive(n > 0);
    if (auto* t = tipCount.Get()) t->SetText(std::to_string(n));
}

void PowerUpsItem::OnButtonRowerUpsTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
}
