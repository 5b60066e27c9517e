#pragma once
#include "game/app/DateTime.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "support/GameFixture.h"

namespace qvtest {

// A fresh install whose game clock the test sets, with the server time arrived unless the
// test says otherwise, and enough levels open for every farm offer.
class FarmOfferFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TimeManager::CreatTimeManager();
        SetClock(2026, 3, 10, 12, 0, 0);
        Clock().isNetworkTimeReady = true;
        LevelDataManager::Instance().SetOpenLevelsCount(12);
    }

    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static void SetClock(int y, int mo, int d, int h, int mi, int s) {
        Clock().dateTime = *DateTime::FromParts(y, mo, d, h, mi, s);
    }
    static void Advance(double seconds) { Clock().dateTime = Clock().dateTime.AddSeconds(seconds); }
    static void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
};

} // namespace qvtest
