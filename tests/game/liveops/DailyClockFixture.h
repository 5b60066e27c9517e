#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/DateTime.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/BoosterType.h"
#include "support/GameScenesFixture.h"

namespace qvtest {

// A fresh process with the game clock created but no server time yet, offline; the clock is
// set by hand to the moments a case needs.
class DailyClockFixture : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        FreshProcess();
    }
    void FreshProcess() {
        GameScenesFixture::FreshProcess();
        TimeManager::CreatTimeManager();
    }
    // The process ends and a new one starts on the same store, its game clock not yet set.
    void Restart() {
        GameScenesFixture::Restart();
        TimeManager::CreatTimeManager();
    }
    static DateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        return *DateTime::FromParts(y, mo, d, h, mi, s);
    }
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static void SetClock(const DateTime& t) { Clock().dateTime = t; }
    // The configuration reply has set the clock.
    static void ServerTimeArrives(const DateTime& t) {
        SetClock(t);
        Clock().isNetworkTimeReady = true;
        Clock().notifyNetworkTimeGot.Invoke();
    }
    static void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
    // Each booster's count, then the minutes of unlimited Turnover begun, in one line.
    static std::string Boosters() {
        std::string s;
        for (int b = 0; b < static_cast<int>(BoosterType::Count); ++b)
            s += std::to_string(BoosterModel::Instance().GetCount(static_cast<BoosterType>(b))) + " ";
        return s + "| " + std::to_string((BoosterModel::Instance().GetUnlimitedLeftTime(BoosterType::Turnover) + 59) / 60);
    }
};

} // namespace qvtest
