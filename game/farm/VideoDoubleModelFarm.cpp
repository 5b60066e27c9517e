/*
 * Keeps the end of the rain under one key, with GameClockEnd doing the reading, cutting and
 * extending.
 */
#include "game/farm/VideoDoubleModelFarm.h"

#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/GameClockEnd.h"

bool VideoDoubleModelFarm::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() > kOpenLevelsAbove;
}

int VideoDoubleModelFarm::GetDoubleLeftTime() {
    // Cutting first means an end 40 hours ahead reads as 32 hours, 115200 seconds.
    GameClockEnd::CutBack(kEndKey, kMaxAheadSeconds);
    return GameClockEnd::SecondsLeft(kEndKey);
}

void VideoDoubleModelFarm::AddDoubleTime() { GameClockEnd::Extend(kEndKey, kSecondsPerVideo, kMaxAheadSeconds); }
