/*
 * Keeps the player's balances, the current mall, the tutorial flags and three counters in the
 * preference store, with getters that read the store again on each call. A change to a balance
 * follows one path: read, add, check the result, write, then raise the matching event, so a
 * listener that reads back already sees the new amount. The integer balances share AddToBalance
 * and Accepted, while mall cash goes through ChangeCash as BigNum text. Instance must put the
 * object in place before Start runs, because the first-run set-up reaches code that asks for the
 * instance again.
 */
#include "game/app/DataManager.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/AudioManager.h"
#include "game/app/CoinShopLink.h"
#include "game/app/SingletonRegistry.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {

constexpr std::string_view kHasRunKey = "has_run";
constexpr std::string_view kGoldKey = "gold_count";
constexpr std::string_view kBlueGemsKey = "blue_gems_count";
constexpr std::string_view kPointsKey = "points_count";
constexpr std::string_view kCashTypeKey = "current_cash_type";
constexpr std::string_view kBuildingKey = "current_building";
constexpr std::string_view kStartTimesKey = "start_times";
constexpr std::string_view kFailedTimesKey = "failed_times";
constexpr std::string_view kEnterStoreTimesKey = "enter_store_times";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kSpendSound = "spend_coins";

// These three values are stored in the preference store, so renumbering them would change the
// meaning of flags already saved.
constexpr int kGuideNotReady = 0;
constexpr int kGuideReady = 1;
constexpr int kGuideFinished = 2;

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

void FirstRunStep(std::string_view step) { engine::Log::Debug("First run: " + std::string(step)); }

} // namespace

DataManager& DataManager::Instance() {
    if (!s_instance) {
        // The static runs its initialiser once per process, so the reset is registered a single
        // time even if the instance is dropped and built again later.
        static const bool registered = (SingletonRegistry::Add([] { s_instance.reset(); }), true);
        (void)registered;
        // The constructor is private, which std::make_unique could not reach. Start has to come
        // after this assignment: a nested call to Instance during the set-up would otherwise find
        // no object and begin building another one.
        s_instance.reset(new DataManager());
        s_instance->Start();
    }
    return *s_instance;
}

// --- start and first run ---------------------------------------------------------------------

void DataManager::Start() {
    // Code that runs during the first-run set-up sees version 1; the stored number replaces it two
    // lines further down.
    version = 1;
    // The mark must equal kFirstRunMark exactly; any other stored number runs the set-up again.
    // When the set-up gives up early, this start still goes on and is counted below.
    if (Prefs().GetInt(kHasRunKey, 0) != kFirstRunMark) RunFirstRunSetUp();
    version = Prefs().GetInt(kVersionKey, 0);
    const int starts = StartTimes();
    // The counter stops at INT_MAX, since adding one more would overflow a signed int.
    SetStartTimes(starts < INT_MAX ? starts + 1 : starts);
}

// Every step can be run again with the same outcome, and the mark is written only after the
// last one has succeeded: a start killed half-way through, or one whose roster could not be
// written, is finished by the next start.
void DataManager::RunFirstRunSetUp() {
    WriteStartingBalances();
    FirstRunStep("starting balances written");
    DuildingDataManager::Init();
    FirstRunStep("first mall opened");
    if (!HireFirstManagers()) {
        engine::Log::Error("First run: not every first manager could be saved; the next start tries again");
        // Leaving without the mark makes the next start repeat the whole set-up, including the
        // reset of cash and gold to their starting amounts.
        return;
    }
    Prefs().SetInt(kHasRunKey, kFirstRunMark);
    FirstRunStep("done");
}

// Overwrites whatever is stored under these keys, so it belongs to the first run alone. Blue gems
// and points are not written; on a fresh store they read as 0 through their getters' defaults.
void DataManager::WriteStartingBalances() {
    for (int type = 0; type < kCashTypeCount; ++type) Prefs().SetString(CashKey(type), "10");
    Prefs().SetInt(kGoldKey, 0);
    Prefs().SetInt(kVersionKey, 1);
}

// The results are collected first and combined at the end. Chaining the calls with && would skip
// the remaining hires after the first failure.
bool DataManager::HireFirstManagers() {
    const bool store = StoreManagerModel::Instance().AddFirstManager();
    FirstRunStep("first store manager hired");
    const bool elevator = ElevatorManagerModel::Instance().AddFirstManager();
    FirstRunStep("first elevator manager hired");
    const bool warehouse = WarehouseManagerModel::Instance().AddFirstManager();
    FirstRunStep("first warehouse manager hired");
    return store && elevator && warehouse;
}

// --- integer balances ------------------------------------------------------------------------

DataManager::Change DataManager::AddToBalance(std::string_view key, int delta) {
    // The sum is formed in 64 bits so that it cannot overflow before it is checked: 2147483647 + 1
    // gives 2147483648, which is above INT_MAX and returns TooLarge with the store untouched. A
    // balance of 5 with a delta of -8 gives -3 and returns Short.
    const std::int64_t sum = std::int64_t{Prefs().GetInt(key, 0)} + delta;
    if (sum < 0) return Change::Short;
    if (sum > INT_MAX) return Change::TooLarge;
    Prefs().SetInt(key, static_cast<int>(sum));
    return Change::Done;
}

// Turns the outcome into the callers' bool and handles refusals in one place. Callers raise their
// events only after a true result, so a refused change is never announced.
bool DataManager::Accepted(Change change, std::string_view key, bool shopWhenShort) {
    switch (change) {
    case Change::Done:
        return true;
    case Change::Short:
        if (shopWhenShort) CoinShopLink::Open();
        return false;
    case Change::TooLarge:
        engine::Log::Warning("Change of \"" + std::string(key) + "\" refused: the balance would pass its limit");
        return false;
    }
    return false;
}

int DataManager::GetCoinsCount() const { return Prefs().GetInt(kGoldKey, 0); }
int DataManager::GetGemsCount() const { return Prefs().GetInt(kGoldKey, 0); }

// The sound is tied to the sign of delta and comes before the balance check. A delta of 0 passes
// the check and still raises both events.
bool DataManager::ChangeCoinsCount(int delta) {
    if (delta < 0) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(std::string(kSpendSound));
    }
    if (!Accepted(AddToBalance(kGoldKey, delta), kGoldKey, true)) return false;
    goldChangeAction.Invoke();
    actionCoinsChange.Invoke();
    return true;
}

// Works on the same stored balance as ChangeCoinsCount but raises only the gems event, so a
// listener that must follow every gold change needs both sides' events.
bool DataManager::ChangeGemsCount(int delta) {
    if (!Accepted(AddToBalance(kGoldKey, delta), kGoldKey, true)) return false;
    actionGemsChange.Invoke();
    return true;
}

int DataManager::GetBlueGemsCount() const { return Prefs().GetInt(kBlueGemsKey, 0); }

bool DataManager::ChangeBlueGemsCount(int delta) {
    if (!Accepted(AddToBalance(kBlueGemsKey, delta), kBlueGemsKey, true)) return false;
    actionBlueGemsChange.Invoke();
    return true;
}

int DataManager::GetPointsCount() const { return Prefs().GetInt(kPointsKey, 0); }

// Passes false for the shop, so a shortage of points is only reported through the return value.
bool DataManager::ChangePointsCount(int delta) {
    if (!Accepted(AddToBalance(kPointsKey, delta), kPointsKey, false)) return false;
    actionPointsChange.Invoke();
    return true;
}

// --- current mall ----------------------------------------------------------------------------

int DataManager::GetCurrentCashType() const { return Prefs().GetInt(kCashTypeKey, 0); }

void DataManager::SetCurrentCashType(int index) {
    Prefs().SetInt(kCashTypeKey, index);
    actionCashTypeChanged.Invoke();
}

int DataManager::GetCurrentBuilding() const { return Prefs().GetInt(kBuildingKey, 0); }
void DataManager::SetCurrentBuilding(int index) { Prefs().SetInt(kBuildingKey, index); }

// --- mall cash -------------------------------------------------------------------------------

std::string DataManager::CashKey(int type) {
    // Type 0 has no suffix: the keys are "cash_count", "cash_count_1" and "cash_count_2". Changing
    // this form would orphan saved balances.
    return type == 0 ? std::string("cash_count") : "cash_count_" + std::to_string(type);
}

BigNum DataManager::GetCash(int type) const {
    const std::string key = CashKey(type);
    return BigNum::Parse(Prefs().GetString(key, "0"), key);
}

BigNum DataManager::GetCurrentCash() const { return GetCash(GetCurrentCashType()); }

bool DataManager::ChangeCash(int type, const BigNum& count) {
    const BigNum balance = GetCash(type);
    // The tutorial flag is written before the cash, so guideFinishAction is raised while the store
    // still holds the old balance. The two flag tests keep later gains from writing the flag and
    // raising that event again.
    if (count > BigNum(10.0f) && !IsGuideReady(GUIDE_TYPE::GUIDE_UPGRADE_STORE) &&
        !IsGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE)) {
        SetGuideReady(GUIDE_TYPE::GUIDE_UPGRADE_STORE, true);
    }
    const BigNum sum = balance + count;
    if (!(sum >= BigNum(0.0f))) return false;
    Prefs().SetString(CashKey(type), sum.GetRealString());
    cashChangeAction.Invoke();
    return true;
}

// Expects a positive count and negates it; a negative count would add cash.
bool DataManager::SpendCash(int cashType, const BigNum& count) { return ChangeCash(cashType, BigNum(0.0f) - count); }
bool DataManager::SpendCurrentCash(const BigNum& count) { return SpendCash(GetCurrentCashType(), count); }

// --- tutorial flags --------------------------------------------------------------------------

std::string DataManager::GuideKey(GUIDE_TYPE type) { return "guide_finish_" + std::string(GuideTypeName(type)); }

// A step without a name has no key of its own, so it reads as not ready without touching the
// store.
int DataManager::GuideFlag(GUIDE_TYPE type) const {
    if (GuideTypeName(type).empty()) return kGuideNotReady;
    return Prefs().GetInt(GuideKey(type), kGuideNotReady);
}

void DataManager::WriteGuideFlag(GUIDE_TYPE type, int value) {
    if (GuideTypeName(type).empty()) {
        engine::Log::Warning("Tutorial step " + std::to_string(static_cast<int>(type)) + " does not exist; not written");
        return;
    }
    Prefs().SetInt(GuideKey(type), value);
    // Raised after each flag write, including ready and cleared ones, so listeners must query the
    // flag rather than assume a step has finished.
    guideFinishAction.Invoke();
}

bool DataManager::IsGuideReady(GUIDE_TYPE type) const { return GuideFlag(type) == kGuideReady; }
bool DataManager::IsGuideFinish(GUIDE_TYPE type) const { return GuideFlag(type) == kGuideFinished; }

void DataManager::SetGuideReady(GUIDE_TYPE index, bool ready) {
    if (!ready) {
        WriteGuideFlag(index, kGuideNotReady);
        return;
    }
    // A finished step is written back as 2 instead of dropping to 1. The event is raised even
    // though the value is unchanged.
    WriteGuideFlag(index, IsGuideFinish(index) ? kGuideFinished : kGuideReady);
}

void DataManager::SetGuideFinish(GUIDE_TYPE index) { WriteGuideFlag(index, kGuideFinished); }

// --- counters --------------------------------------------------------------------------------

int DataManager::GetStartTimes() const { return Prefs().GetInt(kStartTimesKey, 0); }

// Refreshes the public startTimes field as well as returning the count, which the const
// GetStartTimes leaves alone. FaildTimes and EnterStoreTimes refresh their fields in the same way.
int DataManager::StartTimes() { return startTimes = Prefs().GetInt(kStartTimesKey, 0); }

void DataManager::SetStartTimes(int value) {
    startTimes = value;
    Prefs().SetInt(kStartTimesKey, value);
}

int DataManager::FaildTimes() { return faildTimes = Prefs().GetInt(kFailedTimesKey, 0); }

void DataManager::SetFaildTimes(int value) {
    faildTimes = value;
    Prefs().SetInt(kFailedTimesKey, value);
}

int DataManager::EnterStoreTimes() { return enterStoreTimes = Prefs().GetInt(kEnterStoreTimesKey, 0); }

void DataManager::SetEnterStoreTimes(int value) {
    enterStoreTimes = value;
    Prefs().SetInt(kEnterStoreTimesKey, value);
}

void DataManager::CleanUp() {
    actionPointsChange.Clear();
    actionCoinsChange.Clear();
    actionGemsChange.Clear();
    actionBlueGemsChange.Clear();
    cashChangeAction.Clear();
    goldChangeAction.Clear();
    outputChangeAction.Clear();
    actionCashTypeChanged.Clear();
    guideFinishAction.Clear();
}
