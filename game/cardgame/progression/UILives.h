#pragma once
#include "game/app/UIPanelSingleton.h"

// The lives panel. So far only the count of lives won by video on it is kept; handing the
// life to the lives model and the success pop-up are not yet.
class UILives : public UIPanelSingleton<UILives> {
public:
    // The level to play once a life is there, stored by whoever opens the panel for want of one.
    static inline int openPlayLevel = 0;

    int videoLivesWon = 0;

    void VideoFinishedGetOneLife() { ++videoLivesWon; }
};
