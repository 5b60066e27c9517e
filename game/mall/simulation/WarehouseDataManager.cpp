/*
 * Reads and writes the warehouse's stored progress through Prefs and turns a level into figures,
 * prices and purchase sizes. The figures come from one grid row, scaled by research and
 * collectibles; the purchase search combines single prices with the block prices of a table built
 * on demand from the elevator grid. That table is one static shared by all callers, so ResetTable
 * affects whoever asks next. Grid rows run from 0 to 2399.
 */
#include "game/mall/simulation/WarehouseDataManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/app/BalanceSheet.h"
#include "game/app/DataUtil.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/ViewMapController.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/PlayCurrentItem.h"
#include "game/mall/management/CollectibleModel.h"
#include "game/mall/simulation/MallResearch.h"
#include "game/mall/simulation/Milestones.h"
#include "game/mall/simulation/StationLevel.h"
#include "game/mall/simulation/UpgradeSearch.h"
#include "game/mall/simulation/WarehouseManagerModel.h"

namespace {

constexpr const char* kStation = "Warehouse";
constexpr const char* kStepsKey = "upgrade_steps_warehouse";
// A porter's walk each way.
const BigNum kWalks(20.0f);

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

// Columns as used below: 0 price, 1 walking speed, 2 loading speed, 3 load, 4 number of porters.
BigNum Column(int level, int column) {
    return StationLevel::Cell(DataUtil::warehouseData, level, column, "warehouse grid");
}

// An amount from a double, in the display form the table keeps.
std::string DisplayText(double value) {
    // Straight to the unit rather than a division per unit: the top rows are 37 units up.
    int unit = value >= 1000.0 ? std::min(static_cast<int>(std::log10(value) / 3.0), BigNum::unitMax) : 0;
    value /= std::pow(1000.0, unit);
    // The logarithm can land a hair off at a power of 1000, so these two loops settle the value
    // between 1 and 1000 of its unit. For 2,500,000 the logarithm gives unit 2, the division gives
    // 2.5 and neither loop runs.
    while (value >= 1000.0 && unit < BigNum::unitMax) {
        value /= 1000.0;
        ++unit;
    }
    while (value < 1.0 && unit > 0) {
        value *= 1000.0;
        --unit;
    }
    // A mantissa just under 1000 rounds up to "1000" in its unit; read back, it is 1 of the
    // next unit, the form every other cell has.
    std::string text = BigNum::FromParts(static_cast<float>(value), unit).GetStringForShow();
    if (text.rfind("1000", 0) == 0) text = BigNum(text).GetStringForShow();
    return text;
}

std::unique_ptr<DataGrid> BuildTable() {
    DataUtil::GetLayerData();
    constexpr int levels = WarehouseDataManager::MAX_LEVEL;
    // Sums over the cells' exact values, so a block's price does not drift with float rounding.
    std::vector<double> prefix(levels + 1, 0.0);
    // prefix[l] holds the summed cost of rows 0 to l - 1, so a block's price is one subtraction
    // instead of up to 100 additions.
    for (int l = 0; l < levels; ++l) prefix[l + 1] = prefix[l] + BalanceSheet::AmountValue(DataUtil::elevatorData.Get(l, 0));
    auto table = std::make_unique<DataGrid>(std::initializer_list<int>{levels, 2});
    for (int l = 0; l < levels; ++l) {
        // Near the top the block is cut short: row 2395 has five rows left, so both its columns
        // hold prefix[2400] - prefix[2395].
        table->Set(l, 0, DisplayText(prefix[std::min(l + 10, levels)] - prefix[l]));
        table->Set(l, 1, DisplayText(prefix[std::min(l + 100, levels)] - prefix[l]));
    }
    return table;
}

// A null pointer means the table is not built, the state that open10_100Cash tests for and
// ResetTable restores.
std::unique_ptr<DataGrid>& Table() {
    static std::unique_ptr<DataGrid> table;
    return table;
}

} // namespace

WarehouseDataManager::WarehouseDataManager() { DataUtil::GetLayerData(); }

// The returned reference lasts until the next ResetTable, which destroys the grid behind it, so it
// must not be stored.
const DataGrid& WarehouseDataManager::open10_100Cash() {
    // A static initialiser runs once, so ResetTable is registered a single time however often the
    // table is rebuilt.
    static const bool registered = (SingletonRegistry::Add(ResetTable), true);
    (void)registered;
    if (!Table()) Table() = BuildTable();
    return *Table();
}

void WarehouseDataManager::ResetTable() { Table().reset(); }

BigNum WarehouseDataManager::BlockCash(int level, int column) {
    return StationLevel::Cell(open10_100Cash(), level, column, "bulk upgrade table");
}

std::string WarehouseDataManager::GetPrefsAddString() const { return StationLevel::Key(""); }

int WarehouseDataManager::GetLevel() const {
    // Clamped on reading as well as on writing, so a value that was stored out of range is still
    // limited before use.
    return StationLevel::Clamp(Prefs().GetInt(StationLevel::Key("Warehouse_level_"), 0), kStation);
}

void WarehouseDataManager::SetLevel(int level) {
    Prefs().SetInt(StationLevel::Key("Warehouse_level_"), StationLevel::Clamp(level, kStation));
}

WarehouseLevelData WarehouseDataManager::GetLevelData(int level) const {
    const int l = StationLevel::Clamp(level, kStation);
    const float scale = MallResearch::StationMultiplier() * CollectibleModel::ActiveTimes(CollectibleModel::kPorterKind);
    WarehouseLevelData d;
    d.upgradeCash = Column(l, 0);
    d.transporters = Column(l, 4);
    d.loadPerTansporter = Column(l, 3) * scale;
    d.loadingSpeed = Column(l, 2) * scale;
    d.walkingSpeed = Column(l, 1) * scale;
    // Scaling cancels out of the loading time but shortens the walk. With load 100, loading speed
    // 50, walking speed 10 and 3 porters this is 100 / (4 + 2) * 3 = 50; at scale 2 it is 200 / (4
    // + 1) * 3 = 120.
    d.totalExtraction =
        d.loadPerTansporter / ((d.loadPerTansporter / d.loadingSpeed) * 2.0f + kWalks / d.walkingSpeed) * d.transporters;
    return d;
}

BigNum WarehouseDataManager::GetUpgradeCash(int level) const { return Column(level, 0); }

int WarehouseDataManager::GetBonusLevelPhase() const {
    return Prefs().GetInt(StationLevel::Key("bonus_phase_warehouse_"), 0);
}

void WarehouseDataManager::SetBonusLevelPhase(int phase) {
    Prefs().SetInt(StationLevel::Key("bonus_phase_warehouse_"), phase);
}

// Kept under the bare key, without StationLevel::Key, unlike the level and the bonus phase.
int WarehouseDataManager::GetUpgradeSteps() const { return Prefs().GetInt(kStepsKey, 0); }

void WarehouseDataManager::SetUpgradeSteps(int steps) { Prefs().SetInt(kStepsKey, steps); }

int WarehouseDataManager::GetBonusCoinsCount(int startLevel, int endlevel) const {
    return Milestones::Coins(bonusLevels, startLevel, endlevel, StationLevel::CoinsPerMilestone());
}

int WarehouseDataManager::GetNextBonusLevel(int level) const { return Milestones::Next(bonusLevels, level); }

int WarehouseDataManager::GetThisBonusStartLevel(int level) const { return Milestones::ThisStart(bonusLevels, level); }

void WarehouseDataManager::GetMaxSpendCash(int start, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const {
    // The initialisers are positional: the price of 100 levels, then of 10, then of a single one.
    const UpgradeSearch::Prices prices{[](int level) { return BlockCash(level, 1); },
                                       [](int level) { return BlockCash(level, 0); },
                                       [](int level) { return Column(level, 0); }};
    const UpgradeSearch::Result r =
        UpgradeSearch::Run(start, kTopLevel, cashLeft, WarehouseManagerModel::Instance().GetCostBoostEffect(0), prices);
    maxStep = r.maxStep;
    maxSpendCash = r.maxSpendCash;
}

bool WarehouseDataManager::IsPorterFirstStartWork() const {
    return Prefs().GetInt(StationLevel::Key("porter_start_work"), 0) == 1;
}

// Until the farm's first game is played, the home map's queue runs again: the porters'
// start is what it waits for.
void WarehouseDataManager::SetPorterFirstStartWork() {
    // Stored before the calls below, so that code they run already sees the porters as started.
    Prefs().SetInt(StationLevel::Key("porter_start_work"), 1);
    if (FarmGuide::FinishPlayFirstGame()) return;
    if (PlayCurrentItem* play = PlayCurrentItem::Instance()) play->RefreshContent();
    ViewMapController::CheckPopUp();
}

// Drops the listeners; currentController and the bulk table stay as they are.
void WarehouseDataManager::CleanUp() { cashChangeAction.Clear(); }
