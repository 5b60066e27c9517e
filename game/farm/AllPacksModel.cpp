/*
 * Reads and extends one stored timer per pack through GameClockEnd, under keys such as
 * pack_end_timeBigBeePack, and finds the running offer that ends first.
 */
#include "game/farm/AllPacksModel.h"

#include "game/app/TimeManager.h"
#include "game/farm/GameClockEnd.h"

int AllPacksModel::GetPackLeftTime(AllPackType type) const {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock || !clock->isNetworkTimeReady) return -1;
    return GameClockEnd::SecondsLeft(EndKey(type));
}

void AllPacksModel::AdPackTime(AllPackType type) { GameClockEnd::Extend(EndKey(type), kOfferSeconds); }

int AllPacksModel::ShortestRunningLeft() const {
    int best = -1;
    for (int i = 0; i < kAllPackCount; ++i) {
        const int left = GetPackLeftTime(static_cast<AllPackType>(i));
        // Both 0 and -1 mean no running offer and are skipped: 500, -1 and 90 give 90.
        if (left >= 1 && (best < 0 || left < best)) best = left;
    }
    return best;
}
