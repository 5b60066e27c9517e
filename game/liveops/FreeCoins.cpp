/*
 * Keeps the one collection stamp that both gifts wait on and answers every question about the wait
 * from it. CanCollectAfter is the full check, server time included, while WaitPassed and
 * SecondsLeft look at the elapsed time alone. A collection writes the stamp, announces and adds
 * the coins, then redraws.
 */
#include "game/liveops/FreeCoins.h"


#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/GameClock.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/shop/UIShopCoins.h"

long long FreeCoins::GetLastCollectTime() { return TickPrefs::Get(kCollectKey); }

void FreeCoins::SetLastCollectTime() { TickPrefs::Set(kCollectKey, GameClock::Now().ticks()); }

namespace {

// Seconds since the last collection of either gift; none counts as long ago.
double Elapsed() {
    const long long last = FreeCoins::GetLastCollectTime();
    // With no stamp yet, 1e12 seconds is longer than any int wait, so a first gift needs no
    // waiting.
    return last == 0 ? 1e12 : GameClock::Now().SecondsSince(DateTime(last));
}

} // namespace

bool FreeCoins::WaitPassed(int waitSeconds) { return Elapsed() > waitSeconds; }

int FreeCoins::SecondsLeft(int waitSeconds) {
    // The fraction is cut off: 100.4 seconds into a wait of 1800, 1699.6 becomes 1699.
    return WaitPassed(waitSeconds) ? 0 : static_cast<int>(waitSeconds - Elapsed());
}

bool FreeCoins::CanCollectAfter(int waitSeconds) {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && WaitPassed(waitSeconds);
}

bool FreeCoins::CanCollect() { return CanCollectAfter(kWaitSeconds); }

std::string FreeCoins::CountDownText(int seconds) {
    // 3725 seconds give 62 and 5, shown as "62:05".
    const int m = seconds / 60, s = seconds % 60;
    return (m < 10 ? "0" : "") + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// Asks the clock, not the button: the button's state is only as fresh as the last refresh.
void FreeCoins::OnButtonCollectTaped() {
    if (!CanCollect()) return;
    UISound::ButtonTaped();
    SetLastCollectTime();
    const int amount = UIShopCoins::itemsCoins[kCoinsIndex];
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kTitleText),
                       std::to_string(amount) + " " + MultiLanguage::GetLanguageStringById(kCoinsText),
                       UISuccessfullType::Coin);
    DataManager::Instance().ChangeCoinsCount(amount);
    RefreshContent();
}
