/*
 * Runs a paid prize wheel in two stages: a spin charges coins, draws a sector and stores it, and a
 * later collect takes the stored sector and grants its prize. The stored number is the only link
 * between the stages, so a win whose result was never shown can still be paid afterwards. One
 * table, indexed by sector number, drives both the payout and the description of a prize.
 */
#include "game/liveops/LuckyWheelModel.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/liveops/JackpotModle.h"

namespace {

void AddWild() { BoosterModel::Instance().ChangeCount(BoosterType::Wild, 1, true); }
void AddCoins() { DataManager::Instance().ChangeCoinsCount(LuckyWheelModel::kCoins); }
void AddStoredLife() {
    LivesModel& lives = LivesModel::Instance();
    lives.SetRewardLivesCount(lives.RewardLivesCount() + 1);
}
void AddJackpotDrop() { JackpotModle::Instance().ChangeFreeCount(1); }
void AddUndo() { BoosterModel::Instance().ChangeCount(BoosterType::Undo, 1, true); }

// `count` only describes the prize: `grant` takes no argument and carries its own amount, so a
// change to one must be made in the other. The rows must also keep the order of `rewardItems`,
// which PrizeOf reads with the same index.
struct Sector {
    int count;
    int textId;
    void (*grant)();
};
// Wild Card, Coins, Free Life, Jackpot free drop, Coins, Undo, Free Life.
constexpr std::array<Sector, LuckyWheelModel::kDrawnSectors> kSectors{{{1, 346, AddWild},
                                                                       {LuckyWheelModel::kCoins, 87, AddCoins},
                                                                       {1, 26, AddStoredLife},
                                                                       {1, 225, AddJackpotDrop},
                                                                       {LuckyWheelModel::kCoins, 87, AddCoins},
                                                                       {1, 348, AddUndo},
                                                                       {1, 26, AddStoredLife}}};

} // namespace

std::optional<int> LuckyWheelModel::Spin() {
    // The charge comes first, so a refused payment leaves without an event, a draw or a stored
    // prize.
    if (!DataManager::Instance().ChangeCoinsCount(-kSpinPrice)) return std::nullopt;
    SystemPorting::SendStatisticsToAndroid(kSpinEvent);
    // A redraw can land on sectors 0 to 2, so sectors 1 and 2 come up 4 times in 21 (1/7 + 1/7 *
    // 1/3) and sectors 3 to 6 stay at 3 in 21.
    int sector = engine::Random::Range(0, kDrawnSectors);
    // The Wild sector needs a second draw to stand.
    if (sector == 0) sector = engine::Random::Range(0, kRedrawnSectors);
    kPrize.Store(sector);
    return sector;
}

std::optional<int> LuckyWheelModel::Collect() {
    const std::optional<int> sector = kPrize.Take();
    if (!sector) return std::nullopt;
    if (*sector >= kDrawnSectors) {
        engine::Log::Warning("Lucky wheel sector " + std::to_string(*sector) + " holds no prize");
        return std::nullopt;
    }
    kSectors[static_cast<size_t>(*sector)].grant();
    return sector;
}

WheelReward LuckyWheelModel::PrizeOf(int sector) {
    // Wraps a number past the table instead of refusing it: 7 describes sector 0 and 9 describes
    // sector 2, while Collect pays nothing for either.
    const size_t i = static_cast<size_t>(sector) % kSectors.size();
    return {rewardItems[i], kSectors[i].count, kSectors[i].textId};
}

void LuckyWheelModel::PayCutShortSpin() {
    if (const std::optional<int> sector = Collect())
        engine::Log::Info("Lucky wheel: sector " + std::to_string(*sector) + " of a spin cut short paid");
}
