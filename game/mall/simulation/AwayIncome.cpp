/*
 * Keeps one pending record per mall in the prefs, as two texts: the seconds away and the income
 * rate. Check adds a newly found absence to the record, PendingSeconds and PendingRate read it
 * back, and Paid removes it. The away clock must be read before it is stamped, because the stamp
 * ends the interval being measured.
 */
#include "game/mall/simulation/AwayIncome.h"

#include <algorithm>
#include <string>

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/FloatText.h"
#include "game/app/MallKey.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/simulation/MallHudRules.h"

namespace {

std::string SecondsKey(int cashType, int building) { return MallKey::Of("away_pending_time_", cashType, building); }
std::string RateKey(int cashType, int building) { return MallKey::Of("away_pending_cash_", cashType, building); }

} // namespace

bool AwayIncome::Check(int cashType, int building) {
    const float away = TimeManager::GetLeftBuidingDeltaTime(cashType, building);
    const BigNum idle = DataManager::Instance().GetIdleCash(cashType, building);
    if (MallHudRules::ShouldOfferIdleCash(away, idle)) {
        // Unpaid time from before is added up to the cap: 600000 pending plus 10000 away stores
        // 604800.
        const float pending = std::min(kMaxSeconds, PendingSeconds(cashType, building) + away);
        engine::IPrefs& prefs = engine::Prefs::Get();
        prefs.SetString(SecondsKey(cashType, building), FloatText::Write(pending));
        // This replaces the earlier rate, so the whole pending time now goes with the newest one.
        prefs.SetString(RateKey(cashType, building), idle.GetRealString());
        // The interval now lives in the pending record; stamping at once (in the same commit)
        // keeps a quick restart from counting it again.
        TimeManager::SetLeftBuidingDeltaTime(cashType, building);
    }
    // An older unpaid interval still raises the pop-up when the present absence did not qualify.
    if (PendingSeconds(cashType, building) <= 0) return false;
    UIIdleCash::shouldPopUp = true;
    return true;
}

float AwayIncome::PendingSeconds(int cashType, int building) {
    const std::string text = engine::Prefs::Get().GetString(SecondsKey(cashType, building), "0");
    // Absent or unreadable text counts as 0 seconds.
    const float seconds = FloatText::Read(text).value_or(0.0f);
    return std::clamp(seconds, 0.0f, kMaxSeconds);
}

BigNum AwayIncome::PendingRate(int cashType, int building) {
    const std::string text = engine::Prefs::Get().GetString(RateKey(cashType, building), "0");
    return BigNum::TryParse(text).value_or(BigNum(0.0f));
}

void AwayIncome::Paid(int cashType, int building) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    prefs.DeleteKey(SecondsKey(cashType, building));
    prefs.DeleteKey(RateKey(cashType, building));
}
