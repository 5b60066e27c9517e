#pragma once
#include "game/app/UIPanelSingleton.h"

// The cow's video panel, which offers a 4x mall income boost for 5 minutes. So far only the
// count of videos watched on it is kept; the boost it grants, its close and its pop-up are
// not yet.
class UICowVideo : public UIPanelSingleton<UICowVideo> {
public:
    int videosWatched = 0;

    void DoVideoDuble() { ++videosWatched; }
};
