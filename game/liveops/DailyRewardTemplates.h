#pragma once

// The templates of the daily login, the daily win, the reward box and the free gifts: the
// reward tiles ("RewardItem", "DailyLogin/Gift"), the panels of kinds UIDailyLoginSolitaire,
// UIDailyWin, UIDailyWinEnd and UIRewardsOpen, and the gift buttons "FreeCoins" and
// "FreeBonus".
class DailyRewardTemplates {
public:
    static void Register();
};
