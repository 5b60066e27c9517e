/*
 * Keeps levels and grid lookups within the table's range, and builds the coin rate and keys from
 * the current mall's state.
 */
#include "game/mall/simulation/StationLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/app/DataGrid.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/GridAmounts.h"

int StationLevel::Clamp(int level, const char* station) {
    // In-range levels pass without a log line; 2400 becomes 2399 and -3 becomes 0.
    if (level >= 0 && level <= kTopLevel) return level;
    engine::Log::Warning(std::string(station) + " level " + std::to_string(level) + " is out of range; held at the nearest");
    return std::clamp(level, 0, kTopLevel);
}

BigNum StationLevel::Cell(const DataGrid& grid, int level, int column, const char* context) {
    // Clamps without logging, unlike Clamp.
    return GridAmounts::Cell(grid, std::clamp(level, 0, kTopLevel), column, context);
}

int StationLevel::CoinsPerMilestone() { return DataManager::Instance().GetCurrentPrestige() == 0 ? 15 : 5; }

std::string StationLevel::Key(const char* prefix) { return prefix + DataManager::Instance().GetPrefsAddString(); }
