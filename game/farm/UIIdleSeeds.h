#pragma once
#include "game/app/UIPanelSingleton.h"

// The farm's idle-seeds panel. So far only whether a video doubled its reward is kept; the
// shovel and sickle reward and its count-up are not yet.
class UIIdleSeeds : public UIPanelSingleton<UIIdleSeeds> {
public:
    bool isRewardDoubled = false;

    void VideoFinished() { isRewardDoubled = true; }
};
