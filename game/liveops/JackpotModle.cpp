/*
 * Runs the jackpot's rules on values kept in the preferences: the level gate, the free drops and
 * their refill, the paid drop, the likes and the previous winner. A drop goes from Loading to
 * Playing in Drop, then to End in SlotHit, which pays the prize, or back to Loading in RefundDrop.
 * A mark stored with the payment lets a later run return a drop that never landed. A like starts a
 * cooldown and clears the flag that RefreshWinner checks before drawing the next winner. Widgets
 * follow along through the model's events.
 */
#include "game/liveops/JackpotModle.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/GameClock.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/TickPrefs.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/liveops/SpinCountdown.h"
#include "game/mall/management/BoosterDataManager.h"

namespace {

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

// Card texts of the prize announcements.
constexpr int kYouHaveGotText = 253, kFreeDropText = 225, kCoinsText = 87, kBoosterText = 227, kIncomeForText = 322;

std::string Text(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

std::string YouHaveGot(int count, int what) {
    return Text(kYouHaveGotText) + " " + std::to_string(count) + " " + Text(what);
}

DateTime DeviceNow() { return DateTime(engine::DeviceClock::Get().LocalNow()); }

// The prize builders here pay at once and leave the bonus as Null; GrantBonus fills it in at its
// end.
JackpotPrize Coins(int count) {
    DataManager::Instance().ChangeCoinsCount(count);
    return {BonusType::Null, true, UISuccessfulSolitaireType::Coins, YouHaveGot(count, kCoinsText)};
}

JackpotPrize Booster(BoosterType booster, int count) {
    BoosterModel::Instance().ChangeCount(booster, count, true);
    // Relies on the panel types of the boosters following the order of BoosterType from 5 up, so
    // booster 2 maps to panel type 7.
    return {BonusType::Null, true, static_cast<UISuccessfulSolitaireType>(static_cast<int>(booster) + 5),
            YouHaveGot(count, kBoosterText)};
}

JackpotPrize MallBoost(BOOSTER_TYPE boost, BOOSTER_TIME time, UISuccessfulSolitaireType type, const char* factor,
                       const char* length) {
    BoosterDataManager::Instance().ChangeBooster(boost, 1, time);
    return {BonusType::Null, true, type, std::string(factor) + Text(kIncomeForText) + length};
}

// The table starts at the bonus of value 1. A value of 0 would wrap to a huge index, so ask only
// for bonuses that have an entry.
int Count(BonusType bonus) { return JackpotModle::bonusCount[static_cast<size_t>(bonus) - 1]; }

} // namespace

const std::array<const char*, JackpotModle::kWinnerNames> JackpotModle::winnerName = {
    "Anna",  "Ben",    "Clara", "David", "Emma",  "Felix",  "Grace", "Henry", "Iris",   "Jack",
    "Kate",  "Leo",    "Mia",   "Noah",  "Olive", "Paul",   "Rosa",  "Sam",   "Tara",   "Victor",
    "Wendy", "Xavier", "Yara",  "Zoe",   "Lucas", "Hannah", "Oscar", "Ella",  "Martin", "Nora"};

// --- gate and free drops ------------------------------------------------------------------

bool JackpotModle::IsValid() const {
    if (LevelDataManager::Instance().OpenLevelsCount() < validLevelCount) return false;
    // Holds until the key turns negative, so the unlock drops are credited once, on the first
    // check past the gate. This const query therefore writes to the preferences.
    if (GetFirstPlay()) {
        // Quietly: the widgets asking are about to read the count anyway.
        Prefs().SetInt(kFreeDropKey, GetFreeCount() + kFirstUnlockDrops);
        Prefs().SetInt(kFirstPlayKey, -1);
    }
    return true;
}

int JackpotModle::GetFreeCount() const { return Prefs().GetInt(kFreeDropKey, 0); }

void JackpotModle::ChangeFreeCount(int count) {
    // Never stored below zero: taking one from an empty count leaves 0, and the event still fires.
    Prefs().SetInt(kFreeDropKey, std::max(0, GetFreeCount() + count));
    OnChangeFreeTimes.Invoke();
}

// An unset key reads as 0 and counts as the first play; a negative value ends it.
bool JackpotModle::GetFirstPlay() const { return Prefs().GetInt(kFirstPlayKey, 0) >= 0; }

void JackpotModle::SetFirstPlay(bool isFirst) { Prefs().SetInt(kFirstPlayKey, isFirst ? 1 : -1); }

// --- refill -------------------------------------------------------------------------------

int JackpotModle::GetNextJackpotTime() const {
    // -1 means closed, which callers must keep apart from 0, a refill that is due.
    return IsValid() ? SpinCountdown::SecondsToNext(kLeftTimeKey, kRefillSeconds) : -1;
}

void JackpotModle::ChangeJackpotTime() { TickPrefs::Set(kLeftTimeKey, GameClock::Now().ticks()); }

// Returns the seconds left from before the refill, so 0 tells the caller that a new period has
// just begun.
int JackpotModle::RefillIfDue() {
    const int left = GetNextJackpotTime();
    if (left != 0) return left;
    // Restarted before the count changes, since the listeners of that change may call back in
    // here.
    ChangeJackpotTime();
    // Free drops don't pile up: with one or more in hand the period restarts and nothing is added.
    if (GetFreeCount() < 1) ChangeFreeCount(1);
    return left;
}

void JackpotModle::TimePassOneSeconds() {
    SecondTickLog::Note("JackpotModle");
    if (!IsValid()) return;
    const int left = GetNextJackpotTime();
    // Listeners hear of a changed value only, so two ticks that both read 1799 invoke them once.
    if (left < 0 || left == lastNextTime) return;
    lastNextTime = left;
    OnPassOneSecond.Invoke();
}

// --- drop cycle ---------------------------------------------------------------------------

void JackpotModle::SetJackpotType(JackpotType type) {
    jackpotType = type;
    OnChnageJackpotType.Invoke();
}

BonusType JackpotModle::GetJackpotBonusType() const {
    return static_cast<BonusType>(Prefs().GetInt(kBonusTypeKey, 0));
}

void JackpotModle::ChangeJackpotBonusType(BonusType type) { Prefs().SetInt(kBonusTypeKey, static_cast<int>(type)); }

int JackpotModle::GetJackpotDropCount() const { return Prefs().GetInt(kDropCountKey, 0); }

void JackpotModle::SetJackpotDropCount(int count) {
    // The argument is a change added to the stored count, not the new count; a result below 1 is
    // stored as 0.
    const int n = GetJackpotDropCount() + count;
    Prefs().SetInt(kDropCountKey, n < 1 ? 0 : n);
}

// Takes the payment, a held free drop before coins, and starts the fall. Outside Loading it
// charges nothing, so a tap during a fall or before the result is dismissed has no effect.
JackpotModle::DropResult JackpotModle::Drop() {
    if (jackpotType != JackpotType::Loading) return DropResult::Ignored;
    // Kept in a local, because the payment below changes the count it is read from.
    const bool free = GetFreeCount() > 0;
    if (!free && DataManager::Instance().GetCoinsCount() < dropGold) return DropResult::NeedCoins;
    SetJackpotDropCount(1);
    // In the same frame as the payment, so both reach the disk in one commit.
    Prefs().SetInt(kDropInFlightKey, free ? kPaidFree : kPaidCoins);
    if (free) ChangeFreeCount(-1);
    else DataManager::Instance().ChangeCoinsCount(-dropGold);
    // Set last, so listeners to the new state find the payment already made.
    SetJackpotType(JackpotType::Playing);
    return DropResult::Dropped;
}

JackpotPrize JackpotModle::SlotHit(BonusType bonus) {
    // Only a ball in play pays, so a second hit by the same ball returns an empty prize.
    if (jackpotType != JackpotType::Playing) return {};
    bonusType = bonus;
    ChangeJackpotBonusType(bonus);
    // The ball has landed. If the mark stayed, GiveBackCutShortDrop would later return a drop that
    // had already won its prize.
    Prefs().DeleteKey(kDropInFlightKey);
    // Stored before the change to End, so listeners of that event can read the prize.
    lastPrize = GrantBonus(bonus);
    SetJackpotType(JackpotType::End);
    return lastPrize;
}

void JackpotModle::RefundDrop() {
    if (jackpotType != JackpotType::Playing) return;
    engine::Log::Warning("Jackpot ball reached no slot; its drop is given back");
    GiveBack();
    // Back to Loading, so the player can drop again at once.
    SetJackpotType(JackpotType::Loading);
}

void JackpotModle::GiveBackCutShortDrop() {
    // A ball of this run is still falling and settles itself.
    if (jackpotType == JackpotType::Playing || !Prefs().HasKey(kDropInFlightKey)) return;
    engine::Log::Info("Jackpot drop of an earlier run never landed; it is given back");
    GiveBack();
}

void JackpotModle::GiveBack() {
    const int paid = Prefs().GetInt(kDropInFlightKey, 0);
    // Cleared before the refund, so one drop is given back once however often this is asked.
    Prefs().DeleteKey(kDropInFlightKey);
    if (paid == kPaidFree) ChangeFreeCount(1);
    else if (paid == kPaidCoins) DataManager::Instance().ChangeCoinsCount(dropGold);
    else engine::Log::Warning("Jackpot drop paid in an unknown way (" + std::to_string(paid) + "); nothing given back");
}

JackpotPrize JackpotModle::GrantBonus(BonusType bonus) {
    JackpotPrize prize;
    switch (bonus) {
    case BonusType::Common:
        Instance().ChangeFreeCount(Count(bonus));
        prize = {bonus, true, UISuccessfulSolitaireType::JackpotFreeCount, YouHaveGot(Count(bonus), kFreeDropText)};
        break;
    case BonusType::Uncommon:
        prize = MallBoost(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H, UISuccessfulSolitaireType::Boost2x,
                          "2x ", " 1h");
        break;
    case BonusType::Unusual:
    // These two differ only in the number of coins Count looks up.
    case BonusType::Jackpot: prize = Coins(Count(bonus)); break;
    case BonusType::Rare:
        // Draws 0, 1 or 2, since the upper bound is exclusive, and casts it to the booster of that
        // value.
        prize = Booster(static_cast<BoosterType>(engine::Random::Range(0, 3)), Count(bonus));
        break;
    case BonusType::Legendary: prize = Booster(BoosterType::Wild, Count(bonus)); break;
    case BonusType::Uncommon2:
        prize = MallBoost(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_10M,
                          UISuccessfulSolitaireType::Boost10x, "10x ", " 10M");
        break;
    case BonusType::Null:
    // An unknown bonus pays nothing and returns an empty prize.
    default: return {};
    }
    prize.bonus = bonus;
    return prize;
}

// --- likes --------------------------------------------------------------------------------

int JackpotModle::GetJackpotGoodCount() const { return Prefs().GetInt(kGoodCountKey, 0); }

void JackpotModle::SetJackpotGoodCount(int value) { Prefs().SetInt(kGoodCountKey, value); }

void JackpotModle::ChangeJackpotGoodCount(int value) {
    // The cap matters to Like, which pays out a free drop when the count reaches it.
    SetJackpotGoodCount(std::min(JackpotFulllGoodCount, GetJackpotGoodCount() + value));
}

void JackpotModle::ChangeJacpotGoodTime(int hours) {
    // The cooldown is stored as a start and a length in hours; GetJackpotGoodTime works out the
    // rest from both.
    TickPrefs::Set(kGoodTimeKey, GameClock::Now().ticks());
    Prefs().SetInt(kGoodHoursKey, hours);
}

int JackpotModle::GetJackpotGoodTime() const {
    const engine::Ticks start = TickPrefs::Get(kGoodTimeKey);
    const int length = Prefs().GetInt(kGoodHoursKey, 0) * 3600;
    if (start == 0 || length <= 0) return 0;
    // A clock set back before the like leaves no more than the whole cooldown.
    const double since = std::max(0.0, GameClock::Now().SecondsSince(DateTime(start)));
    // Cutting the elapsed part rounds the rest up: of 7200 seconds, 7199.5 gone leaves 1, so 0
    // appears only once the cooldown is over.
    return since >= length ? 0 : length - static_cast<int>(since);
}

JackpotModle::LikeResult JackpotModle::Like() {
    if (jackpotType == JackpotType::End || GetJackpotGoodTime() > 0) return LikeResult::Ignored;
    ChangeJackpotGoodCount(1);
    // The length is a whole number of hours from kLikeMinHours up to, but not including,
    // kLikeMaxHours.
    ChangeJacpotGoodTime(engine::Random::Range(kLikeMinHours, kLikeMaxHours));
    // Clears the flag so that RefreshWinner draws a new winner once this cooldown has run out.
    ChangeInformation(false);
    if (GetJackpotGoodCount() < JackpotFulllGoodCount) return LikeResult::Liked;
    // The full count is spent on the free drop, and the next like starts again from 1.
    SetJackpotGoodCount(0);
    ChangeFreeCount(1);
    return LikeResult::EarnedFreeDrop;
}

// --- previous winner ----------------------------------------------------------------------

bool JackpotModle::GetChangeInformation() const { return Prefs().GetInt(kChangeInformationKey, 0) > 0; }

void JackpotModle::ChangeInformation(bool isChangeInformation) {
    Prefs().SetInt(kChangeInformationKey, isChangeInformation ? 1 : 0);
}

void JackpotModle::ChangeJackpotPreviousWinner(int icon, const std::string& name) {
    Prefs().SetInt(kWinnerIconKey, icon);
    Prefs().SetString(kWinnerNameKey, name);
    OnChangeJackpotWinnerInformation.Invoke();
}

int JackpotModle::GetJackpotWinnerIcon() const { return Prefs().GetInt(kWinnerIconKey, -1); }

std::string JackpotModle::GetJackpotWinnerName() const { return Prefs().GetString(kWinnerNameKey, ""); }

void JackpotModle::SetJackpotWinnerTime() {
    const DateTime now = DeviceNow();
    Prefs().SetInt(kWinnerHourKey, now.hour());
    // Sets the win 1 to 4 minutes back. The minute may go negative, which the reader's arithmetic
    // allows for: 10:02 less 4 is stored as 10 and -2, and at 10:02 reads as 2 + 2 = 4 minutes.
    Prefs().SetInt(kWinnerMinuteKey, now.minute() - engine::Random::Range(1, 5));
}

std::string JackpotModle::GetJackpotWinnerTime() const {
    const DateTime now = DeviceNow();
    const int hour = Prefs().GetInt(kWinnerHourKey, now.hour());
    // With nothing stored, the defaults give "1 min ago".
    const int minute = Prefs().GetInt(kWinnerMinuteKey, now.minute() - 1);
    const int d = std::abs((now.hour() - hour) * 60 + now.minute() - minute);
    // Whole hours only: a win at 9:50 seen at 11:20 is 120 + 20 - 50 = 90 minutes, shown as 1
    // hour.
    if (d >= 60) return std::to_string(d / 60) + " hour ago";
    return std::to_string(d) + " min ago";
}

void JackpotModle::DrawWinner(int iconCount) {
    // Range needs at least one value to draw from, so an empty avatar list yields icon 0.
    const int icon = engine::Random::Range(0, std::max(1, iconCount));
    ChangeJackpotPreviousWinner(icon, winnerName[static_cast<size_t>(engine::Random::Range(0, kWinnerNames))]);
}

void JackpotModle::RefreshWinner(int iconCount) {
    // The cooldown is over and no winner has been drawn since the last like. The time and the flag
    // are stored before DrawWinner, whose event may make listeners read them.
    if (GetJackpotGoodTime() < 1 && !GetChangeInformation()) {
        SetJackpotWinnerTime();
        ChangeInformation(true);
        DrawWinner(iconCount);
        return;
    }
    const int icon = GetJackpotWinnerIcon();
    // -1 means no winner was ever stored. This covers a cooldown that is still running, where the
    // branch above does not apply.
    if (icon == -1 && !GetChangeInformation()) {
        DrawWinner(iconCount);
        ChangeInformation(true);
    } else if (icon < 0 || icon >= iconCount) {
        engine::Log::Warning("Jackpot winner avatar " + std::to_string(icon) + " is not among the " +
                             std::to_string(iconCount) + " avatars; a new winner is drawn");
        // Replaces only the icon and name; the stored win time and the flag stay as they are.
        DrawWinner(iconCount);
    }
}
