#pragma once
#include "game/app/UIPanelSingleton.h"

// The gems treasure box. So far only the count of extra chests that videos have allowed is
// kept; the chests themselves are not yet.
class UIGemsTreasueBox : public UIPanelSingleton<UIGemsTreasueBox> {
public:
    int extraChestsAllowed = 0;

    // The video reward: one more chest may be opened.
    void VideoFinished() {
        ++extraChestsAllowed;
        RefreshContent();
    }
};
