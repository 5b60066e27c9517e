/*
 * Refreshes the cloud, its countdown, the rain and the guide arrow together from the level count
 * and the rain model. A one-second repeat, the arrival of network time and a tap all lead to the
 * same refresh, which holds no state of its own. The preference under kGuideKey records that the
 * arrow has done its work.
 */
#include "game/farm/RainItem.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/IdleFarmItem.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/VideoDoubleModelFarm.h"

void RainItem::Start() {
    // Registered before InvokeRepeating, which finds the method by this name.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    if (TimeManager* clock = TimeManager::Instance()) clock->notifyNetworkTimeGot.Add(this, [this] { RefreshContent(); });
    // The repeat first fires after a full interval, so the first state is drawn here.
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void RainItem::RefreshContent() {
    VideoDoubleModelFarm& rain = VideoDoubleModelFarm::Instance();
    const bool shown = LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmItem::openLevel + kLevelsPastFarm && rain.IsValid();
    ViewShow::Set(objCloud, shown);
    const int left = rain.GetDoubleLeftTime();
    if (engine::Text* t = textTime.Get()) {
        t->gameObject()->SetActive(left >= 1);
        if (left >= 1) t->SetText(Utility::GetFullTimeSting(static_cast<float>(left)));
    }
    ViewShow::Set(gameObjectRain, left >= 1);
    OnlyOneGuide* finger = gameObjectFinger.Get();
    if (!finger) return;
    // A hidden cloud gives the gate back, so another arrow may show meanwhile.
    if (engine::Prefs::Get().GetInt(kGuideKey, 0) == 1 || !shown) finger->Hide();
    else finger->Show();
}

void RainItem::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIMakeItRain);
    // Written before the refresh, so that this same refresh already hides the arrow.
    engine::Prefs::Get().SetInt(kGuideKey, 1);
    RefreshContent();
}
