#pragma once
#include "game/app/UIBasePanel.h"

// The big advert for another game. So far only its gate is kept: no advert image is fetched
// yet, so it never shows.
class UIBigAd : public UIBasePanel {
public:
    static constexpr int kExitMinOpenLevels = 5;
    static constexpr int kMapMinOpenLevels = 7;

    // Set once the advert's image has loaded.
    static inline bool hasBigAdLoaded = false;
    static inline bool isShowExitButton = false;

    // Opens the advert when its image is there and enough levels are open: with the exit
    // button (leaving the game) above 5 open levels, otherwise above 7 on every third visit of
    // the home map. False when it showed nothing.
    static bool TryToShow(bool isShowExit);
};
