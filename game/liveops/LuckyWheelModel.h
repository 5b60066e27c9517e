#pragma once
#include <array>
#include <optional>

#include "game/app/BaseSingleton.h"
#include "game/app/UISuccessfulSolitaireType.h"
#include "game/liveops/WheelPrize.h"
#include "game/liveops/WheelReward.h"

// The lucky wheel behind the bonus panel: 70 coins a spin, no timer. Its Wild sector is drawn
// one time in 21; coins, stored lives, a jackpot drop and an Undo share the rest.
class LuckyWheelModel : public BaseSingleton<LuckyWheelModel> {
public:
    static constexpr const char* kPrizeKey = "lucky_wheel_prize";
    static constexpr const char* kSpinEvent = "lucky_wheel_spin";
    static constexpr int kSpinPrice = 70;
    static constexpr int kDrawnSectors = 7;
    static constexpr int kRedrawnSectors = 3;
    static constexpr int kCoins = 56;
    static constexpr std::array<UISuccessfulSolitaireType, kDrawnSectors> rewardItems{
        UISuccessfulSolitaireType::Wild,  UISuccessfulSolitaireType::Coins, UISuccessfulSolitaireType::Lives,
        UISuccessfulSolitaireType::JackpotFreeCount, UISuccessfulSolitaireType::Coins,
        UISuccessfulSolitaireType::Undo, UISuccessfulSolitaireType::Lives};

    // The spin tap: spends the coins (none when they do not cover it, and the coin shop
    // opens), then draws and stores the sector won.
    std::optional<int> Spin();
    // Pays the stored sector; the sector, none when nothing was owed.
    std::optional<int> Collect();
    static WheelReward PrizeOf(int sector);
    // A spin of an earlier run that never reached its result pays here.
    void PayCutShortSpin();

private:
    static constexpr WheelPrize kPrize{kPrizeKey};
};
