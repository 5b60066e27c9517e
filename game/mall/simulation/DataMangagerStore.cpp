/*
 * Keeps the stores' progress in the preference store and works out their figures from the balance
 * grids. Keys join a prefix, the current mall's string and the floor, so the same call reads other
 * data once the mall changes. Stock is stored as text and is changed through TrySpendCash, which
 * then raises cashChangeAction. Grid figures are scaled by prestigeTime, so Init has to run after
 * the cash type and building are chosen and before figures are read.
 */
#include "game/mall/simulation/DataMangagerStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/DataUtil.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/GridAmounts.h"
#include "game/mall/simulation/MallResearch.h"
#include "game/mall/simulation/Milestones.h"
#include "game/mall/simulation/StoreManagerModel.h"

namespace {

constexpr const char* kStepsKey = "upgrad_steps_store";

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

BigNum Cell(const DataGrid& grid, int layer, int level, int column) {
    return GridAmounts::Cell(grid, layer, level, column, "store grid");
}

} // namespace

DataMangagerStore::DataMangagerStore() { DataUtil::GetLayerData(); }

void DataMangagerStore::Init() {
    const DataManager& data = DataManager::Instance();
    // A snapshot: a later change of the prestige count does not reach the figures until Init runs
    // again.
    prestigeTime = data.GetBuidingPrestigeTimes(data.GetCurrentCashType(), data.GetCurrentBuilding());
}

void DataMangagerStore::CleanUp() { cashChangeAction.Clear(); }

std::string DataMangagerStore::GetPrefsAddString() const { return DataManager::Instance().GetPrefsAddString(); }

// The prefixes and this order of parts are the format of the saved keys; changing either would
// leave existing progress unread.
std::string DataMangagerStore::Key(const char* prefix, int layer) const {
    return prefix + GetPrefsAddString() + "_" + std::to_string(layer);
}

// A layer outside the tower reads and writes the nearest floor's grid rows but its own keys.
int DataMangagerStore::Layer(int layer) {
    if (layer >= 0 && layer < kLayerCount) return layer;
    engine::Log::Warning("Store floor " + std::to_string(layer) + " does not exist; its grid is the nearest floor's");
    return std::clamp(layer, 0, kLayerCount - 1);
}

// Applied when levels are read as well as written, so a saved value outside 0 to 799 never selects
// a grid row of its own.
int DataMangagerStore::Level(int level) { return std::clamp(level, 0, kTopLevel); }

bool DataMangagerStore::IsStoreOpen(int layer) const { return Prefs().GetInt(Key("store_open_", layer), 0) == 1; }

void DataMangagerStore::SetStoreOpen(int layer) { Prefs().SetInt(Key("store_open_", layer), 1); }

int DataMangagerStore::GetStoreLevel(int layer) const {
    return Level(Prefs().GetInt(Key("store_level_", layer), 0));
}

void DataMangagerStore::SetStoreLevel(int layer, int level) {
    Prefs().SetInt(Key("store_level_", layer), Level(level));
}

int DataMangagerStore::GetBonusLevelPhase(int layer) const { return Prefs().GetInt(Key("bonus_phase_", layer), 0); }

void DataMangagerStore::SetBonusLevelPhase(int layer, int phase) { Prefs().SetInt(Key("bonus_phase_", layer), phase); }

int DataMangagerStore::GetUpgradeSteps(int /*layer*/) const { return Prefs().GetInt(kStepsKey, 0); }

void DataMangagerStore::SetUpgradeSteps(int /*layer*/, int steps) { Prefs().SetInt(kStepsKey, steps); }

std::string DataMangagerStore::GetLeftCashCount(int layer) const {
    // A floor with nothing saved reads as "0", which GetLeftCash parses as an empty stock.
    return Prefs().GetString(Key("cash_count", layer), "0");
}

BigNum DataMangagerStore::GetLeftCash(int layer) const {
    return BigNum::Parse(GetLeftCashCount(layer), "store stock");
}

// A negative count passes the test and raises the stock: with 100 in stock and a count of -30, 100
// - (-30) = 130 is stored. AddCash relies on this, so do not reject negative counts here.
bool DataMangagerStore::TrySpendCash(int layer, const BigNum& count) {
    const BigNum stock = GetLeftCash(layer);
    if (!(stock >= count)) return false;
    Prefs().SetString(Key("cash_count", layer), (stock - count).GetNumText());
    // Raised after the write, so listeners that query the stock get the new amount. A refused
    // spend raises nothing.
    cashChangeAction.Invoke();
    return true;
}

// Adding is spending the negated amount, so both directions share one write and one notification.
void DataMangagerStore::AddCash(int layer, const BigNum& cashToAdd) { TrySpendCash(layer, BigNum(0.0f) - cashToAdd); }

BigNum DataMangagerStore::GetUpgradeCash(int layer, int level) const {
    // The same cell that GetLevelData returns as openCash; neither the prestige nor the research
    // factor touches it.
    return Cell(DataUtil::levelData, Layer(layer), Level(level), 0);
}

StoreLevelData DataMangagerStore::GetLevelData(int layer, int level) const {
    const int row = Layer(layer);
    const int l = Level(level);
    const float scale = MallResearch::StationMultiplier() * CollectibleModel::ActiveTimes(CollectibleModel::kClerkKind);
    // Prestige counts for capacity and working speed but not for walking. With scale 2 and
    // prestigeTime 3, those two are multiplied by 6 and walking speed by 2, while price and clerk
    // count stay as in the grid.
    const float produced = scale * static_cast<float>(prestigeTime);
    const DataGrid& grid = DataUtil::levelData;
    StoreLevelData d;
    d.openCash = Cell(grid, row, l, 0);
    d.clerkCount = Cell(grid, row, l, 4);
    d.walkingSpeed = Cell(grid, row, l, 3) * scale;
    d.workingSpeed = Cell(grid, row, l, 2) * produced;
    d.clerkCapacity = Cell(grid, row, l, 1) * produced;
    // Computed from the scaled values, so it must come after the four assignments above.
    d.totalExtraction = StoreLevelData::Output(d.clerkCapacity, d.workingSpeed, d.walkingSpeed, d.clerkCount);
    return d;
}

void DataMangagerStore::GetMaxSpendCash(int layer, int start, const BigNum& cashLeft, int& maxStep,
                                        BigNum& maxSpendCash) const {
    // Clamped once here, so a floor outside the tower logs one grid warning for the search rather
    // than one for each price read.
    const int row = Layer(layer);
    // The lambdas clamp each level, so a lookup past the top level reads the last row instead of
    // leaving the grid.
    const UpgradeSearch::Prices prices{
        [row](int level) { return Cell(DataUtil::levelOpenData, row, Level(level), 1); },
        [row](int level) { return Cell(DataUtil::levelOpenData, row, Level(level), 0); },
        [this, row](int level) { return GetUpgradeCash(row, level); }};
    const UpgradeSearch::Result r = UpgradeSearch::Run(start, kTopLevel, cashLeft,
                                                       StoreManagerModel::Instance().GetCostBoostEffect(layer), prices);
    maxStep = r.maxStep;
    maxSpendCash = r.maxSpendCash;
}

int DataMangagerStore::GetBonusCoinsCount(int startLevel, int endlevel) const {
    const int each = DataManager::Instance().GetCurrentPrestige() == 0 ? 2 : 1;
    return Milestones::Coins(bonusLevels, startLevel, endlevel, each);
}

int DataMangagerStore::getNextBonusLevel(int level) const { return Milestones::Next(bonusLevels, level); }

int DataMangagerStore::getThisBonusStartLevel(int level) const { return Milestones::ThisStart(bonusLevels, level); }
