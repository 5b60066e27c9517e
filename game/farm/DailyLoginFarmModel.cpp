/*
 * Works out when the daily login can be claimed and what it grants, from three stored values: the
 * day of the last claim, the next reward's index and the last granted one's. Claim asks
 * GetNextBonusTime first, grants the boosts at the next index, then lets SaveBonusTime move the
 * turn on. TimePassOneSeconds compares the time left with the last one announced and raises the
 * action that redraws the button.
 */
#include "game/farm/DailyLoginFarmModel.h"

#include "engine/io/Prefs.h"
#include "game/app/GameClock.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SecondTickLog.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/mall/management/BOOSTER_TIME.h"
#include "game/mall/management/BoostIncome.h"
#include "game/mall/management/BoosterDataManager.h"

namespace {

using B = BOOSTER_TYPE;
using P = UISuccessfulSolitaireType;

// A stored index outside the turn reads as its first day.
int InTurn(int index) { return index >= 0 && index < DailyLoginFarmModel::kDays ? index : 0; }

} // namespace

const std::array<DailyLoginFarmModel::Reward, DailyLoginFarmModel::kDays>& DailyLoginFarmModel::Rewards() {
    static const std::array<Reward, kDays> rewards{{
        {{B::BOOSTER_2X}, P::Boost2x},
        {{B::BOOSTER_4X}, P::Boost4x},
        {{B::BOOSTER_10X}, P::Boost10x},
        {{B::BOOSTER_20X}, P::Boost20x},
        {{B::BOOSTER_50X}, P::Boost50x},
        {{B::BOOSTER_100X}, P::Boost100x},
        {{B::BOOSTER_5X, B::BOOSTER_10X, B::BOOSTER_100X}, P::Boost5x10x100x},
    }};
    return rewards;
}

// Joins one part per boost, so the last day reads as three parts with ", " between them. Parts
// start with the multiplier and a space, which the login panel relies on when it cuts out the
// short badge.
std::string DailyLoginFarmModel::ContentText(int bonusIndex) {
    const std::string incomeFor = MultiLanguageSolitaire::GetLanguageStringById(kIncomeForText);
    std::string text;
    for (BOOSTER_TYPE boost : Rewards()[static_cast<size_t>(InTurn(bonusIndex))].boosts) {
        if (!text.empty()) text += ", ";
        text += std::to_string(BoostIncome::boosterTimes[static_cast<size_t>(boost)]) + "x " + incomeFor + " 10M";
    }
    return text;
}

bool DailyLoginFarmModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyLoginFarmModel::GetNextBonusTime() const {
    const engine::Ticks claimed = TickPrefs::Get(kBonusTimeKey);
    if (!IsValid()) return -1;
    // A stored 0 counts as never claimed and makes the claim due at once.
    if (claimed == 0) return 0;
    if (claimed < 0) return -1;
    const DateTime now = GameClock::Now();
    if (now.ticks() <= claimed) return -1;
    const double elapsed = now.SecondsSince(DateTime(claimed));
    // The stored time is a midnight, so this counts down to the next one: at 18:00 on the day of
    // the claim 64800 s have passed and 86400 - 64800 = 21600 are left. The fraction is dropped
    // from the elapsed time.
    const double left = kDaySeconds - static_cast<double>(static_cast<long long>(elapsed));
    return left > 0 ? static_cast<int>(left) : 0;
}

int DailyLoginFarmModel::BonusIndex() const { return InTurn(engine::Prefs::Get().GetInt(kBonusIndexKey, 0)); }
void DailyLoginFarmModel::SetBonusIndex(int index) { engine::Prefs::Get().SetInt(kBonusIndexKey, index); }
int DailyLoginFarmModel::CurrentBonusInex() const {
    return InTurn(engine::Prefs::Get().GetInt(kCurrentBonusIndexKey, 0));
}
void DailyLoginFarmModel::SetCurrentBonusInex(int index) { engine::Prefs::Get().SetInt(kCurrentBonusIndexKey, index); }

void DailyLoginFarmModel::SaveBonusTime() {
    // Stores the start of the day, not the moment of the claim; with the moment itself the next
    // claim would come a full 24 hours later instead of at midnight.
    TickPrefs::Set(kBonusTimeKey, GameClock::Now().date().ticks());
    const int index = BonusIndex();
    // The granted index is kept before the turn moves on, so 6 is stored as the last reward while
    // the next one wraps to 0.
    SetCurrentBonusInex(index);
    SetBonusIndex(index + 1 >= kDays ? 0 : index + 1);
}

bool DailyLoginFarmModel::Claim() {
    if (GetNextBonusTime() != 0) return false;
    // The boosts must be granted before SaveBonusTime, which moves BonusIndex to the next day's
    // reward.
    for (BOOSTER_TYPE boost : Rewards()[static_cast<size_t>(BonusIndex())].boosts)
        BoosterDataManager::Instance().ChangeBooster(boost, 1, BOOSTER_TIME::BOOSTER_TIME_10M);
    SaveBonusTime();
    return true;
}

void DailyLoginFarmModel::TimePassOneSeconds() {
    SecondTickLog::Note("DailyLoginFarmModel");
    if (!IsValid()) return;
    const int t = GetNextBonusTime();
    // A claim that stays due gives 0 again and again and is announced once; after a claim the time
    // jumps up from 0, so the next tick announces it.
    if (t < 0 || t == lastNextTime) return;
    lastNextTime = t;
    actioStatusChanged.Invoke();
}
