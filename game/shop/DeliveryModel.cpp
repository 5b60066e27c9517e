/*
 * Keeps a delivery's state entirely in preference entries whose keys start with its prefix, so
 * separate model objects with equal terms see the same delivery. Buy sets the bought flag and the
 * stamp; each Collect renews the stamp and raises the count, and the last one clears flag and
 * count so that the delivery can be bought again.
 */
#include "game/shop/DeliveryModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/GameClock.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PurchaseLedger.h"
#include "game/app/SystemPorting.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/UISuccessful.h"

namespace {
constexpr const char* kBoughtSuffix = "collect_bought";
constexpr const char* kTimesSuffix = "collect_times";
constexpr const char* kTimeSuffix = "collect_time";
constexpr int kGotTitle = 316, kGoldCoinsText = 19;

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
} // namespace

std::string DeliveryModel::Key(const char* suffix) const { return std::string(m_terms.dataPrefix) + suffix; }

bool DeliveryModel::HasBought() const { return Prefs().GetInt(Key(kBoughtSuffix), 0) == 1; }

int DeliveryModel::GetCollectTimes() const { return std::clamp(Prefs().GetInt(Key(kTimesSuffix), 0), 0, kCollects); }

// With no stamp, or one ahead of the clock, the result is 0, so the delivery counts as not due and
// the full 86400 seconds are left.
double DeliveryModel::GetCollectPassedTime() const {
    const engine::Ticks stamp = TickPrefs::Get(Key(kTimeSuffix));
    if (stamp <= 0) return 0;
    return std::max(0.0, GameClock::Now().SecondsSince(DateTime(stamp)));
}

// After 12 collects, 30 - 12 = 18 daily payments are still to come.
int DeliveryModel::LeftCoins() const { return (kCollects - GetCollectTimes()) * m_terms.dailyCoins; }

bool DeliveryModel::IsDue() const { return GetCollectPassedTime() >= kPeriodSeconds; }

double DeliveryModel::SecondsToNextCollect() const { return std::max(0.0, kPeriodSeconds - GetCollectPassedTime()); }

bool DeliveryModel::HasServerTime() {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady;
}

void DeliveryModel::SetCollectTime() const { TickPrefs::Set(Key(kTimeSuffix), GameClock::Now().ticks()); }

void DeliveryModel::ShowCoins(int coins) {
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kGotTitle),
                       std::to_string(coins) + " " + MultiLanguage::GetLanguageStringById(kGoldCoinsText),
                       UISuccessfullType::Coin);
}

// True means only that the host was asked; the coins come with Buy.
bool DeliveryModel::RequestPurchase(InAppPurchaseItem item) const {
    if (HasBought() || PurchaseLedger::Pending(static_cast<int>(item)) > 0) {
        engine::Log::Info("Delivery " + std::string(m_terms.dataPrefix) + " runs or is being bought; not asked again");
        return false;
    }
    SystemPorting::BuyItem(item);
    return true;
}

bool DeliveryModel::Buy() const {
    if (HasBought()) {
        engine::Log::Warning("Delivery " + std::string(m_terms.dataPrefix) + " bought while it runs; nothing changed");
        return false;
    }
    Prefs().SetInt(Key(kBoughtSuffix), 1);
    SetCollectTime();
    ShowCoins(m_terms.firstCoins);
    DataManager::Instance().ChangeCoinsCount(m_terms.firstCoins);
    return true;
}

bool DeliveryModel::Collect() const {
    if (!CanCollect()) {
        engine::Log::Warning("Delivery " + std::string(m_terms.dataPrefix) + " collect refused: " +
                             (!HasBought() ? "not bought" : !HasServerTime() ? "no server time yet" : "not due"));
        return false;
    }
    const int done = GetCollectTimes();
    // The new period starts at the moment of collecting, not when the collect fell due. Someone
    // who comes three days late gets one payment and then waits a full day.
    SetCollectTime();
    Prefs().SetInt(Key(kTimesSuffix), done + 1);
    ShowCoins(m_terms.dailyCoins);
    DataManager::Instance().ChangeCoinsCount(m_terms.dailyCoins);
    // With 29 collects done, this call stores 30 and then resets both entries, so the next
    // purchase starts from zero.
    if (done + 1 >= kCollects) {
        Prefs().SetInt(Key(kBoughtSuffix), 0);
        Prefs().SetInt(Key(kTimesSuffix), 0);
    }
    return true;
}
