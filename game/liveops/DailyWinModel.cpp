/*
 * Turns a day's first win into a sticker and a full card into a reward, with each stage kept in
 * the preferences. SetFirstWin dates the win, AddDailyWinCount exchanges it for a sticker,
 * ClaimCard exchanges a full card for a pending flag, and GrantReward clears that flag and pays. A
 * stage checks the stored result of the one before, so calling them early or twice does nothing.
 */
#include "game/liveops/DailyWinModel.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

// Year and day of the year as one number, to compare days.
int DayKey(const DateTime& t) { return t.year() * 1000 + t.dayOfYear(); }

int Today() { return DayKey(GameClock::Now()); }

bool NetworkTimeReady() {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady;
}

} // namespace

DailyWinModel::DailyWinModel() {
    for (size_t i = 0; i < itemList.size(); ++i) rewards.AddItem(itemList[i], itemCountList[i], unlimitedSecondsList[i]);
    if (NetworkTimeReady()) SetDailyWinState();
    else if (TimeManager* clock = TimeManager::Instance())
        m_timeArrived = clock->notifyNetworkTimeGot.Subscribe([this] { SetDailyWinState(); });
}

bool DailyWinModel::IsValid() const {
    return NetworkTimeReady() && LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel;
}

void DailyWinModel::SetFirstWin(bool isWin) const {
    if (!IsValid()) return;
    Prefs().SetInt(kFirstWinKey, isWin ? 1 : 0);
    if (isWin) Prefs().SetInt(kWinDayKey, Today());
}

bool DailyWinModel::IsFirstWin() const {
    return Prefs().GetInt(kFirstWinKey) == 1 && Prefs().GetInt(kWinDayKey) == Today();
}

int DailyWinModel::GetFirsrtWinCount() const { return std::max(0, Prefs().GetInt(kCountKey)); }

// Called with 0 this is the test for a full card, though it still writes the count back. There is
// no upper limit: a stored 7 also reads as full.
bool DailyWinModel::ChangeFirstWinCount(int count) const {
    const int sum = GetFirsrtWinCount() + count;
    Prefs().SetInt(kCountKey, sum < 1 ? 0 : sum);
    return GetFirsrtWinCount() >= dailyWinMaxCount;
}

bool DailyWinModel::IsDailyFirstWin() const {
    if (!IsValid() || !IsFirstWin()) return false;
    const bool full = ChangeFirstWinCount(0);
    // Years are compared first because the same day number comes round again every year. A last
    // sticker from another year cannot be today's, so only a full card refuses the new one.
    if (GameClock::Now().year() != Prefs().GetInt(kYearKey)) {
        if (!full) Prefs().SetInt(kCountKey, 0);
        return !full;
    }
    if (GameClock::Now().dayOfYear() == Prefs().GetInt(kDayOfYearKey)) return false;
    return !full;
}

bool DailyWinModel::IsCollectSticker() const {
    const DateTime now = GameClock::Now();
    return now.year() == Prefs().GetInt(kYearKey) && now.dayOfYear() == Prefs().GetInt(kDayOfYearKey);
}

void DailyWinModel::SetDailyWineTime(const DateTime& time) const {
    Prefs().SetInt(kYearKey, time.year());
    Prefs().SetInt(kDayOfYearKey, time.dayOfYear());
}

void DailyWinModel::SetDailyWinState() const {
    if (GameClock::Now().year() != Prefs().GetInt(kYearKey) && !ChangeFirstWinCount(0)) Prefs().SetInt(kCountKey, 0);
}

int DailyWinModel::AddDailyWinCount() const {
    if (!IsDailyFirstWin()) return -1;
    // Read before the count goes up, so it is the first free slot: with two stickers on the card
    // the new one goes to index 2.
    const int slot = std::min(GetFirsrtWinCount(), dailyWinMaxCount - 1);
    SetDailyWineTime();
    ChangeFirstWinCount(1);
    // Uses up the win last, because IsDailyFirstWin above needs it still set.
    SetFirstWin(false);
    return slot;
}

bool DailyWinModel::ClaimCard() const {
    // A second full card waits until the first reward is paid.
    if (!HasPendingReward() && ChangeFirstWinCount(0)) {
        ChangeFirstWinCount(-GetFirsrtWinCount());
        Prefs().SetInt(kPendingKey, 1);
    }
    return HasPendingReward();
}

bool DailyWinModel::HasPendingReward() const { return Prefs().GetInt(kPendingKey) == 1; }

bool DailyWinModel::GrantReward() const {
    if (!HasPendingReward()) return false;
    // Cleared before paying, so a second call finds nothing pending and cannot pay again.
    Prefs().SetInt(kPendingKey, 0);
    rewards.GrantAll();
    return true;
}
