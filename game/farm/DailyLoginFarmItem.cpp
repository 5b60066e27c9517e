/*
 * Keeps the home map's login button in step with the login model: it draws once at start and again
 * whenever the model raises its change action. A tap opens the panel and claims nothing by itself.
 */
#include "game/farm/DailyLoginFarmItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"
#include "game/farm/DailyLoginFarmModel.h"

void DailyLoginFarmItem::Start() {
    DailyLoginFarmModel::actioStatusChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void DailyLoginFarmItem::RefreshContent() {
    const DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
    ViewShow::Set(objItem, model.IsValid());
    const int t = model.GetNextBonusTime();
    // With -1 there is no time to show, so the countdown, tip and button keep their last state;
    // while the login is not valid the line above has already hidden them.
    if (t < 0) return;
    if (t >= 1)
        if (engine::Text* text = textLeftTime.Get()) text->SetText(Utility::GetWatchString(static_cast<float>(t)));
    ViewShow::Set(countdownBox, t >= 1);
    ViewShow::Set(objTips, t == 0);
    if (engine::Button* button = buttonOpen.Get()) button->SetInteractable(true);
}

void DailyLoginFarmItem::OnButtonOpenTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLoginFarm);
}
