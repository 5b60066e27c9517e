#pragma once
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "support/GameFixture.h"

namespace qvtest {

// A fresh process with the game clock created at a chosen moment, the server's time applied
// as a reply would, and a player far enough along for every wheel.
class WheelFixture : public GameFixture {
protected:
    static constexpr int kOpenLevels = 20;

    void SetUp() override {
        GameFixture::SetUp();
        StartClock(At(2026, 3, 10, 12, 0, 0));
    }
    void StartClock(DateTime now) {
        TimeManager::CreatTimeManager();
        Clock().dateTime = now;
        Clock().isNetworkTimeReady = true;
        LevelDataManager::Instance().SetOpenLevelsCount(kOpenLevels);
    }
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }
    static void SetClock(DateTime t) { Clock().dateTime = t; }
};

} // namespace qvtest
