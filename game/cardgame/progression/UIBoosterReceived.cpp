/*
 * Offers a single gift once enough levels are open, with a Prefs flag as the record that it was
 * given.
 */
#include "game/cardgame/progression/UIBoosterReceived.h"

#include "engine/io/Prefs.h"
#include "game/app/SystemPorting.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"

bool UIBoosterReceived::IsValid() {
    return LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevels && engine::Prefs::Get().GetInt(kGivenKey, 0) == 0;
}

void UIBoosterReceived::OnEnter() {
    UIBasePanel::OnEnter();
    // Setting the flag on entry makes IsValid false from here on, so closing the panel does not
    // bring the offer back.
    engine::Prefs::Get().SetInt(kGivenKey, 1);
    BoosterModel::Instance().ChangeCount(BoosterType::AddJoker, kGift, true);
}

void UIBoosterReceived::OnButtonRateTaped() {
    OnCloseButtonTaped();
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_GOTO_RATE);
}
