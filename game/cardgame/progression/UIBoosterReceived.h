#pragma once
#include "engine/io/Prefs.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/board/LevelDataManager.h"

// The one-time booster gift that comes with the rate-us request. So far its gate; the panel's
// gift and buttons are not built yet.
class UIBoosterReceived : public UIBasePanel {
public:
    static constexpr const char* kGivenKey = "boooster_rate";
    static constexpr int kOpenLevels = 33;

    static bool IsValid() {
        return LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevels &&
               engine::Prefs::Get().GetInt(kGivenKey, 0) == 0;
    }
};
