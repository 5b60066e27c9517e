#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// The templates of the daily login, the daily win, the reward box and the free gifts: the
// reward tiles ("RewardItem", "DailyLogin/Gift"), the panels of kinds UIDailyLoginSolitaire,
// UIDailyWin, UIDailyWinEnd and UIRewardsOpen, and the gift buttons "FreeCoins" and
// "FreeBonus".
class DailyRewardTemplates {
public:
    static constexpr float kGiftRowHeight = 170;

    static void Register();
    // The free coins and the free bonus side by side, centred on `pos`.
    static void GiftRow(engine::GameObject* parent, engine::Vec2 pos);
};
