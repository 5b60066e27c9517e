#pragma once
#include <cstdint>

#include "game/cardgame/progression/GameItem.h"
#include "game/liveops/QuestType.h"

// One quest of the chain: what it counts, its goal and limit, its reward, and where it stood
// when it was loaded.
struct Quest {
    // The absolute place in the chain; definitions repeat every 32 places, their keys do not.
    int index = 0;
    QuestType type = QuestType::PlayGames;
    // Minutes.
    int time = 0;
    int requireCount = 0;
    GameItem rewardType = GameItem::Coins;
    int rewardCount = 0;
    // Device-clock ticks of the moment it started.
    std::int64_t startTime = 0;
    int progress = 0;

    int LimitSeconds() const { return time * 60; }
};
