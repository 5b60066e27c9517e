/*
 * Joins two research percentages into one factor by adding them: 20 and 50 give 1.7, not 1.2 * 1.5
 * = 1.8. Other cash types return before any research is read.
 */
#include "game/mall/simulation/MallResearch.h"

#include "game/app/DataManager.h"
#include "game/mall/management/ResearchModel.h"

namespace {
constexpr int kGreenTree = 0;
constexpr int kAllMallsItem = 5;
} // namespace

float MallResearch::StationMultiplier() {
    const DataManager& data = DataManager::Instance();
    if (data.GetCurrentCashType() != 0) return 1.0f;
    const ResearchModel& research = ResearchModel::Instance();
    return 1.0f + research.GetCurrentPercentage(kGreenTree, kAllMallsItem) / 100.0f +
           research.GetCurrentPercentage(kGreenTree, data.GetCurrentBuilding()) / 100.0f;
}
