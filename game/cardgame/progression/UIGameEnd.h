#pragma once
#include "game/app/UIPanelSingleton.h"

// The level-end panel. So far only whether its two video rewards were taken is kept (each
// leaves its button unusable); the points, cash and pouring they pay are not yet.
class UIGameEnd : public UIPanelSingleton<UIGameEnd> {
public:
    bool isWinDoubleTaken = false;
    bool isFailedFreebiesTaken = false;

    void VideoFinishedWinDoublePoints() { isWinDoubleTaken = true; }
    void VideoFinishedFailedDoublePoints() { isFailedFreebiesTaken = true; }
};
