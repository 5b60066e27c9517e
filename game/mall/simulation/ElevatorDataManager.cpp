/*
 * Reads and writes the elevator's level, pile, bonus phase and upgrade steps in the preferences,
 * and derives the level figures from the elevator grid. Since no copy is held, a getter sees the
 * latest write. Changes to the pile go through ChangeCash, which stores the new sum before it
 * raises cashChangeAction. Milestone and upgrade searches are handed to shared helpers with this
 * station's own tables and limits.
 */
#include "game/mall/simulation/ElevatorDataManager.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/DataUtil.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/MallResearch.h"
#include "game/mall/simulation/Milestones.h"
#include "game/mall/simulation/StationLevel.h"
#include "game/mall/simulation/UpgradeSearch.h"
#include "game/mall/simulation/WarehouseDataManager.h"

namespace {

constexpr const char* kStation = "Elevator";
constexpr const char* kStepsKey = "upgrade_steps_elevator";
// The car's way up and down, in floors, that the nominal throughput counts.
const BigNum kTrip(8.0f);

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

BigNum Column(int level, int column) {
    return StationLevel::Cell(DataUtil::elevatorData, level, column, "elevator grid");
}

} // namespace

ElevatorDataManager::ElevatorDataManager() { DataUtil::GetLayerData(); }

std::string ElevatorDataManager::GetPrefsAddString() const { return DataManager::Instance().GetPrefsAddString(); }

int ElevatorDataManager::GetLevel() const {
    // The level is clamped on reading as well as on writing, so a stored value out of range does
    // not reach the grid through here.
    return StationLevel::Clamp(Prefs().GetInt(StationLevel::Key("elevator_level_"), 0), kStation);
}

void ElevatorDataManager::SetLevel(int level) {
    Prefs().SetInt(StationLevel::Key("elevator_level_"), StationLevel::Clamp(level, kStation));
}

ElevatorLevelData ElevatorDataManager::GetLevelData(int level) const {
    const int l = StationLevel::Clamp(level, kStation);
    // The scale raises load and both speeds but leaves the upgrade price alone.
    const float scale = MallResearch::StationMultiplier() * CollectibleModel::ActiveTimes(CollectibleModel::kElevatorKind);
    ElevatorLevelData d;
    d.upgradeCash = Column(l, 0);
    d.load = Column(l, 3) * scale;
    d.movementSpeed = Column(l, 2) * scale;
    d.loadingSpeed = Column(l, 1) * scale;
    // Throughput is one load divided by the time to load it plus the time for the trip. Load 100,
    // loading speed 50 and movement speed 4 give 100 / (2 + 2) = 25. At scale 2 loading still
    // takes 2 but the trip takes 1, so the result is 200 / 3, more than double.
    d.totalExtraction = d.load / (d.load / d.loadingSpeed + kTrip / d.movementSpeed);
    return d;
}

BigNum ElevatorDataManager::GetUpgradeCash(int level) const { return Column(level, 0); }

std::string ElevatorDataManager::PileKey() const { return StationLevel::Key("elevator_cash_count") + "_"; }

// A pile that was never stored reads as "0", so the first ChangeCash starts from nothing.
std::string ElevatorDataManager::GetLeftCashCount() const { return Prefs().GetString(PileKey(), "0"); }

BigNum ElevatorDataManager::GetLeftCash() const { return BigNum::Parse(GetLeftCashCount(), "elevator pile"); }

bool ElevatorDataManager::ChangeCash(const BigNum& count) {
    const BigNum pile = GetLeftCash() + count;
    // A pile of 30 can be emptied by -30, while -31 is refused with nothing written and no action
    // raised.
    if (pile < BigNum(0.0f)) return false;
    Prefs().SetString(PileKey(), pile.GetNumText());
    cashChangeAction.Invoke();
    return true;
}

int ElevatorDataManager::GetBonusLevelPhase() const {
    return Prefs().GetInt(StationLevel::Key("bonus_phase_elevator_"), 0);
}

void ElevatorDataManager::SetBonusLevelPhase(int phase) {
    Prefs().SetInt(StationLevel::Key("bonus_phase_elevator_"), phase);
}

// This key is used as it stands, whereas the level, pile and bonus phase build theirs with
// StationLevel::Key.
int ElevatorDataManager::GetUpgradeSteps() const { return Prefs().GetInt(kStepsKey, 0); }

void ElevatorDataManager::SetUpgradeSteps(int steps) { Prefs().SetInt(kStepsKey, steps); }

int ElevatorDataManager::GetBonusCoinsCount(int startLevel, int endlevel) const {
    return Milestones::Coins(bonusLevels, startLevel, endlevel, StationLevel::CoinsPerMilestone());
}

int ElevatorDataManager::getNextBonusLevel(int level) const { return Milestones::Next(bonusLevels, level); }

int ElevatorDataManager::getThisBonusStartLevel(int level) const { return Milestones::ThisStart(bonusLevels, level); }

void ElevatorDataManager::GetMaxSpendCash(int start, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const {
    const UpgradeSearch::Prices prices{[](int level) { return WarehouseDataManager::BlockCash(level, 1); },
                                       [](int level) { return WarehouseDataManager::BlockCash(level, 0); },
                                       [](int level) { return Column(level, 0); }};
    // The manager's cost effect is read at each call, so a result holds only for the present
    // effect and cash; callers must search again when either changes.
    const UpgradeSearch::Result r =
        UpgradeSearch::Run(start, kTopLevel, cashLeft, ElevatorManagerModel::Instance().GetCostBoostEffect(0), prices);
    maxStep = r.maxStep;
    maxSpendCash = r.maxSpendCash;
}

// This drops every listener, so whoever still needs pile changes must subscribe again afterwards.
void ElevatorDataManager::CleanUp() { cashChangeAction.Clear(); }
