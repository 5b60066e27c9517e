/*
 * Registers four farm scenes on the home view, all with the same prepared player. Each scene also
 * passes its own step, which announces the server time and then opens a panel or, for the offers,
 * sets what the home view shows. Times are stored as ticks relative to the game clock, so the
 * scenes look the same on whatever day they run.
 */
#include "desktop/FarmOfferCheckScene.h"

#include "desktop/PanelCheckScene.h"
#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/AllPacksModel.h"
#include "game/farm/DailyLoginFarmModel.h"
#include "game/farm/RainItem.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/farm/VideoDoubleModelFarm.h"

namespace {

constexpr int kOpenLevels = 12;
// 6 hours 25 minutes, or 23100 seconds of rain left.
constexpr double kRainSeconds = 6 * 3600 + 25 * 60;
constexpr int kIdleSeconds = 3 * 3600 + 20 * 60;

// Twelve levels in, three login days claimed (the last one yesterday), rain for a while.
void Player() {
    LevelDataManager& levels = LevelDataManager::Instance();
    // Marks levels 1 to 11; level 12 is open but its star is not collected.
    for (int level = 1; level < kOpenLevels; ++level) levels.SetStarCollected(level);
    levels.SetOpenLevelsCount(kOpenLevels);
    engine::Prefs::Get().SetInt("guide_first_open", 1);
    engine::Prefs::Get().SetInt("guide_play_first_game", 1);
    DailyLoginFarmModel& login = DailyLoginFarmModel::Instance();
    login.SetCurrentBonusInex(2);
    login.SetBonusIndex(3);
    // Counted from the date rather than the current time, so the last claim falls on yesterday at
    // whatever hour the scene is run.
    TickPrefs::Set(DailyLoginFarmModel::kBonusTimeKey, GameClock::Now().date().AddSeconds(-86400).ticks());
    // What is stored is the moment the rain ends, not how long it lasts.
    TickPrefs::Set(VideoDoubleModelFarm::kEndKey, GameClock::Now().AddSeconds(kRainSeconds).ticks());
}

// The server's answer stands in as arrived: the check screens run offline.
void ServerTime() {
    if (TimeManager* clock = TimeManager::Instance()) {
        // The flag is set before the listeners are called, so one that reads it during the call
        // already finds the time ready.
        clock->isNetworkTimeReady = true;
        clock->notifyNetworkTimeGot.Invoke();
    }
}

void Open(UIPanelType kind) {
    ServerTime();
    UIManager::Instance().OpenPanel(kind);
}

} // namespace

void FarmOfferCheckScene::Register() {
    PanelCheckScene::RegisterOnTheHomeView(
        "farm_offers",
        [] {
            ServerTime();
            // The pack's offer ends 5400 seconds from now, which leaves 90 minutes on it.
            TickPrefs::Set(AllPacksModel::EndKey(AllPackType::MidBeePack), GameClock::Now().AddSeconds(5400).ticks());
            engine::Prefs::Get().SetInt(RainItem::kGuideKey, 1);
        },
        Player);
    PanelCheckScene::RegisterOnTheHomeView(
        "farm_login", [] { Open(UIPanelType::UIDailyLoginFarm); }, Player);
    PanelCheckScene::RegisterOnTheHomeView(
        "farm_rain", [] { Open(UIPanelType::UIMakeItRain); }, Player);
    // The idle seeds are a developer's panel: the game itself has no way to it.
    PanelCheckScene::RegisterOnTheHomeView(
        "idle_seeds",
        [] {
            // The panel's amount and time are static fields, filled before it is opened.
            UIIdleSeeds::idleSeeds = BigNum(12300);
            UIIdleSeeds::totolSeconds = kIdleSeconds;
            Open(UIPanelType::UIIdleSeeds);
        },
        Player);
}
