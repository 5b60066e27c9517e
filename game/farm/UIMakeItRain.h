#pragma once
#include "game/app/UIPanelSingleton.h"

// The make-it-rain panel. Its video reward adds the rain; its texts are not kept here yet.
class UIMakeItRain : public UIPanelSingleton<UIMakeItRain> {
public:
    void VideoFinished();
};
