/*
 * Decides which floor may open, quotes prices, and moves a barrier through its stored status.
 * RecordOpen takes it from 0 to standing, PayBarrier from standing to waiting, and SkipBarrier or
 * SettleBarrier from waiting to removed. The functions keep no state of their own: they read and
 * write DataManager and DataMangagerStore directly. RecordOpen neither checks CanOpen nor charges
 * a price, so both belong before the call.
 */
#include "game/mall/simulation/FloorOpening.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/app/DataManager.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/simulation/DataMangagerStore.h"

namespace {
constexpr int kBlueTree = 1;
constexpr int kRemovePriceItem = 2;
constexpr int kStanding = 1;
constexpr int kWaiting = 2;
constexpr int kRemoved = 3;

bool IsBarrier(int b) { return b >= 0 && b < static_cast<int>(FloorOpening::timeCoins.size()); }
} // namespace

// Floor 5 gives 5 / 5 - 1 = 0 and floor 25 gives 4, the last index of the five-entry barrier
// tables.
int FloorOpening::BarrierOf(int floor) { return floor >= 5 && floor < kFloors && floor % 5 == 0 ? floor / 5 - 1 : -1; }

bool FloorOpening::BarrierStands(int floor) {
    const int b = BarrierOf(floor);
    if (b < 0) return false;
    const int status = DataManager::Instance().GetBarrierStatus(b);
    return status == kStanding || status == kWaiting;
}

bool FloorOpening::CanOpen(int floor, int openLayerCount) {
    return floor >= 0 && floor < kFloors && floor == openLayerCount &&
           !DataMangagerStore::Instance().IsStoreOpen(floor) && !BarrierStands(floor);
}

BigNum FloorOpening::FloorPrice(int floor) {
    return floor >= 0 && floor < kFloors ? BigNum(DataManager::openCashes[static_cast<size_t>(floor)]) : BigNum(0.0f);
}

std::optional<int> FloorOpening::CoinPrice(int floor, const BigNum& income) {
    // The tiny addend keeps the divisor above zero when the income is zero.
    const BigNum q = FloorPrice(floor) / (income * 140.0f + BigNum(0.000001f));
    const long digits = std::strtol(q.GetNumNoUnit().c_str(), nullptr, 10);
    // Compared as a number: amount comparisons round differences below one away at unit 0.
    const float value = q.GetNum();
    // The negated comparison also turns away a NaN, which a plain "less than" test would let
    // through.
    if (!(value >= static_cast<float>(kMinCoinPrice)) || value >= static_cast<float>(kMaxCoinPrice)) return std::nullopt;
    return static_cast<int>(digits);
}

BigNum FloorOpening::BarrierRemovePrice(int barrier) {
    if (!IsBarrier(barrier)) return BigNum(0.0f);
    const float r = ResearchModel::Instance().GetCurrentPercentage(kBlueTree, kRemovePriceItem);
    // A research value of 25 leaves 75% of the table price, so 240M becomes 180M.
    return BigNum(barrierRemoveCashes[static_cast<size_t>(barrier)]) * (1.0f - r / 100.0f);
}

int FloorOpening::SkipCoins(int barrier) {
    if (!IsBarrier(barrier)) return 0;
    const DataManager& data = DataManager::Instance();
    const float total = data.GetUnblockTotalTime(barrier);
    // A total of zero would divide by zero, so it counts as no time left and costs nothing.
    const float share = total > 0 ? data.GetUnblockLeftTime(barrier) / total : 0.0f;
    // Fractions are dropped: half the wait left on barrier 0 is 29.5 and costs 29 coins.
    return static_cast<int>(std::trunc(share * static_cast<float>(timeCoins[static_cast<size_t>(barrier)])));
}

int FloorOpening::RecordOpen(int floor) {
    DataMangagerStore::Instance().SetStoreOpen(floor);
    // Floor 4 sets barrier 0, which stands on floor 5. Floor 29 gives 5, which IsBarrier rejects.
    if (floor > 0 && floor % 5 == 4) {
        DataManager& data = DataManager::Instance();
        const int b = floor / 5;
        // Only status 0 may change, so recording the floor again can't put back a barrier already
        // paid or removed.
        if (IsBarrier(b) && data.GetBarrierStatus(b) == 0) data.SetBarrierStatus(b, kStanding);
    }
    return floor + 1;
}

bool FloorOpening::PayBarrier(int barrier) {
    DataManager& data = DataManager::Instance();
    if (!IsBarrier(barrier) || data.GetBarrierStatus(barrier) != kStanding) return false;
    // Spending comes after the status check and before any write, so a refused payment leaves the
    // barrier standing.
    if (!data.SpendCurrentCash(BarrierRemovePrice(barrier))) return false;
    data.SetBarrierStatus(barrier, kWaiting);
    data.StartUnblockTime(barrier);
    return true;
}

bool FloorOpening::SkipBarrier(int barrier) {
    DataManager& data = DataManager::Instance();
    if (!IsBarrier(barrier) || data.GetBarrierStatus(barrier) != kWaiting) return false;
    const int coins = SkipCoins(barrier);
    // A cost truncated to 0 skips the coin change altogether, and the barrier is still removed.
    if (coins > 0 && !data.ChangeCoinsCount(-coins)) return false;
    data.SubtractAllUnblockTime(barrier);
    data.SetBarrierStatus(barrier, kRemoved);
    return true;
}

bool FloorOpening::SettleBarrier(int barrier) {
    DataManager& data = DataManager::Instance();
    if (!IsBarrier(barrier) || data.GetBarrierStatus(barrier) != kWaiting) return false;
    if (data.GetUnblockLeftTime(barrier) > 0) return false;
    data.SetBarrierStatus(barrier, kRemoved);
    return true;
}
