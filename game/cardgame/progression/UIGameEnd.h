#pragma once
#include "game/app/UIPanelSingleton.h"
#include "game/cardgame/progression/LevelResult.h"

// The level-end panel. So far only whether its two video rewards were taken is kept (each
// leaves its button unusable); the points, cash and pouring they pay are not yet.
class UIGameEnd : public UIPanelSingleton<UIGameEnd> {
public:
    // What the panel shows when it opens: 0 a won level, 1 a failed one.
    static inline int type = 0;

    LevelResult result;

    void OnEnter() override {
        UIBasePanel::OnEnter();
        result.Refresh();
    }
    void OnButtonNextTaped() { LevelResult::Next(*this); }

    bool isWinDoubleTaken = false;
    bool isFailedFreebiesTaken = false;

    void VideoFinishedWinDoublePoints() { isWinDoubleTaken = true; }
    void VideoFinishedFailedDoublePoints() { isFailedFreebiesTaken = true; }
};
