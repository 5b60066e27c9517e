/*
 * Counts the day's watched videos in preferences, shows them on the slider and pays for each one.
 * A tap only requests a video through SystemPorting; payment waits for VideoWatched, which settles
 * the day, raises the stored count and then pays. The slider is drawn from the stored count, so
 * RefreshContent can run at any time and must run after the count changes.
 */
#include "game/shop/WatchAd.h"

#include <string>

#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Slider.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/mall/management/BoosterDataManager.h"

namespace {

constexpr int kGotText = 316, kCoinsText = 19, kIncomeForText = 258;

int Today() {
    const TimeManager* clock = TimeManager::Instance();
    // Falls back to DateTime::Now() while there is no TimeManager, so a day is still known.
    return (clock ? clock->dateTime : DateTime::Now()).dayOfYear();
}

const std::string& Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

} // namespace

int WatchAd::GetLastWatchDay() { return engine::Prefs::Get().GetInt(kLastWatchDayKey, 0); }

void WatchAd::SetLastWatchDay(int day) { engine::Prefs::Get().SetInt(kLastWatchDayKey, day); }

int WatchAd::GettWatchTimes() { return engine::Prefs::Get().GetInt(kWatchTimesKey, 0); }

void WatchAd::SetWatchTimes(int times) { engine::Prefs::Get().SetInt(kWatchTimesKey, times); }

// The first roll picks a band, the second the amount, upper bounds excluded: 60 in 100 pay 2 to 5,
// 25 pay 6 to 9, and the last 15 pay 5 to 19. A first roll of 84 gives the middle band.
int WatchAd::DrawCoins() {
    const int r = engine::Random::Range(0, 100);
    if (r < 60) return engine::Random::Range(2, 6);
    if (r < 85) return engine::Random::Range(6, 10);
    return engine::Random::Range(5, 20);
}

void WatchAd::Start() { RefreshContent(); }

void WatchAd::RollOverDay() {
    const int today = Today();
    if (today == GetLastWatchDay()) return;
    SetWatchTimes(0);
    SetLastWatchDay(today);
}

void WatchAd::RefreshContent() {
    RollOverDay();
    const int times = GettWatchTimes();
    if (engine::Slider* s = slider.Get())
        s->SetValue(times >= kVideosPerBar ? 1.0f : static_cast<float>(times) / static_cast<float>(kVideosPerBar));
}

void WatchAd::OnButtonWatchTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::watch_get_coins_booster);
}

// The day is settled before counting, so the first video after midnight opens the new day's
// bar instead of finishing the old one.
void WatchAd::VideoWatched() {
    RollOverDay();
    const int times = GettWatchTimes() + 1;
    SetWatchTimes(times);
    // Equality, not >=, gives the boost once a day: the sixth video pays coins alone though the
    // bar stays full.
    if (times == kVideosPerBar) StartCoroutine(Show10xBooster());
    else AddCoinsAndShow();
    RefreshContent();
}

void WatchAd::AddCoinsAndShow() {
    const int coins = DrawCoins();
    UISuccessful::Show(Mall(kGotText), std::to_string(coins) + " " + Mall(kCoinsText), UISuccessfullType::Coin);
    DataManager::Instance().ChangeCoinsCount(coins);
}

engine::Coroutine WatchAd::Show10xBooster() {
    BoosterDataManager::Instance().ChangeBooster(BOOSTER_TYPE::BOOSTER_10X, 1, BOOSTER_TIME::BOOSTER_TIME_5M);
    UISuccessful::Show(Mall(kGotText), "10x " + Mall(kIncomeForText) + " 5m", UISuccessfullType::Boost10x);
    co_await engine::WaitForSeconds(kBoostPause);
    AddCoinsAndShow();
}
