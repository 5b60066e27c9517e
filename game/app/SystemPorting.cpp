/*
 * Sends the game's requests and reports to the host through two calls, both wrapped in Guarded so
 * that an exception is logged and play goes on. Requests that expect an answer are recorded first,
 * with SystemNotify for videos and PurchaseLedger for items.
 */
#include "game/app/SystemPorting.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/host/Game.h"
#include "engine/io/Prefs.h"
#include "game/app/PurchaseCatalogue.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/SystemNotify.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
// A host that fails a call must not take the game down with it.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Host call ") + what + " failed: " + e.what());
    } catch (...) {
        engine::Log::Warning(std::string("Host call ") + what + " failed");
    }
}
} // namespace

void SystemPorting::SendMesseageToAndroid(int msg) {
    Guarded("saveParam", [msg] { qorvane::Game::saveParam(msg); });
}

void SystemPorting::SendStatisticsToAndroid(const std::string& msg) {
    engine::Log::Debug(msg);
    Guarded("sendStatistics", [&msg] { qorvane::Game::sendStatistics(msg); });
}

// The request is recorded before the host is asked, since NotifyVideoWatched pays nothing without
// one, however soon the report comes.
void SystemPorting::OpenVideoAd(VideoResquet requestId) {
    SystemNotify::RecordVideoRequest(requestId);
    SendMesseageToAndroid(ANDROID_MSG_SHOW_VIDEO_AD);
    SendStatisticsToAndroid("video_" + VideoResquetName(requestId));
}

void SystemPorting::BuyItem(InAppPurchaseItem item) {
    const int n = static_cast<int>(item);
    if (!PurchaseCatalogue::Find(n)) {
        engine::Log::Warning("Purchase of item " + std::to_string(n) + ", which is not sold; not asked for");
        return;
    }
    PurchaseLedger::Request(n);
    // Item numbers start at 1: item 1 sends 51 and item 3 sends 53.
    SendMesseageToAndroid(ANDROID_MSG_BUY_ITEM1 - 1 + n);
}

// Level 12 is reported as 20012, 30012 or 40012. The bases lie 10000 apart, so level numbers must
// stay below that to keep the reports distinct.
void SystemPorting::EnterLevel(int stage) { SendMesseageToAndroid(kEnterLevelBase + stage); }
void SystemPorting::WinLevel(int stage) { SendMesseageToAndroid(kWinLevelBase + stage); }
void SystemPorting::FailedLevel(int stage) { SendMesseageToAndroid(kFailedLevelBase + stage); }

void SystemPorting::OpenBigAd() {
    if (LevelDataManager::Instance().OpenLevelsCount() >= kBigAdMinOpenLevels)
        SendMesseageToAndroid(ANDROID_MSG_SHOW_AD);
}

void SystemPorting::JackpotDrop(int /*index*/) { SendStatisticsToAndroid("jackpot_drop"); }

void SystemPorting::SendProgress(int progress) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    const std::string key = ProgressKey(progress);
    if (prefs.GetInt(key) != 0) return;
    // Marked before sending; as Guarded swallows a failed call, each step is attempted once.
    prefs.SetInt(key, 1);
    SendStatisticsToAndroid(key);
}

void SystemPorting::SendProgress(const std::string& /*progress*/) {}

std::string SystemPorting::ProgressKey(int progress) { return "progress" + std::to_string(progress); }
