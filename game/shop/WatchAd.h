#pragma once
#include "game/app/MonoSingleton.h"

// The watch-an-advert widget. So far only the count of adverts watched on it is kept; the
// coins and the booster reward of every fifth are not yet.
class WatchAd : public MonoSingleton<WatchAd> {
public:
    int watchedCount = 0;

    void VideoWatched() { ++watchedCount; }
};
