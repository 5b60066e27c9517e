#pragma once
#include <array>
#include <optional>

#include "game/app/BigNum.h"

// The rules of opening floors and removing barriers in the current mall, on the stored state
// alone: only the next floor opens, once, and never while a barrier stands on it; a barrier is
// paid only while it stands (status 1) and skipped only while it waits (status 2). Prices come
// from the tables and the stored income, never from what a label shows.
class FloorOpening {
public:
    static constexpr int kFloors = 30;
    static constexpr std::array<int, 5> timeCoins = {59, 239, 719, 1699, 2599};
    static constexpr std::array<const char*, 5> barrierRemoveCashes = {"240M", "15.3aa", "36.8ad", "17.6ah", "147am"};
    static constexpr std::array<const char*, 5> barrierWaitTimeString = {"1h", "6h", "1d", "3d", "5d"};
    static constexpr int kMinCoinPrice = 10;
    static constexpr int kMaxCoinPrice = 10000;

    // The barrier on a floor (floors 5, 10, 15, 20, 25), or -1.
    static int BarrierOf(int floor);
    static bool BarrierStands(int floor);
    // The next floor, not open yet, with no barrier standing on it.
    static bool CanOpen(int floor, int openLayerCount);
    static BigNum FloorPrice(int floor);
    // Coins that open a floor with this income per second: the price / (income x 140 +
    // 0.000001) as whole digits per thousand; none outside 10 to 9,999.
    static std::optional<int> CoinPrice(int floor, const BigNum& income);
    static BigNum BarrierRemovePrice(int barrier);
    // Coins that end barrier b's wait: its share still left times its coin table entry.
    static int SkipCoins(int barrier);

    // Records floor as open; opening the floor below a barrier makes the barrier stand.
    // Returns the new count of open floors.
    static int RecordOpen(int floor);
    // Pays a standing barrier and starts its wait; false (nothing changed) otherwise.
    static bool PayBarrier(int barrier);
    // Ends a waiting barrier's wait for coins; false (nothing changed) otherwise.
    static bool SkipBarrier(int barrier);
    // A waiting barrier whose wait is over is removed; true when it changed.
    static bool SettleBarrier(int barrier);
};
