#pragma once
#include "game/app/UIBasePanel.h"

// The daily-win panel. So far only what its opener hands it: whether a level was won since
// the last claim. Its stickers and rewards are not built yet.
class UIDailyWin : public UIBasePanel {
public:
    static inline bool isGetDailyWin = false;
};
