#pragma once
#include <string>
#include <vector>

#include "engine/sched/Coroutine.h"
#include "game/app/BaseSingleton.h"

// The big advert's list: loaded on the advert manager's object, ordered least-clicked first,
// shown one advert per opening and counting the download taps.
class BigAd : public BaseSingleton<BigAd> {
public:
    static constexpr int kMinLoaded = 3;

    std::string urlAd;
    // At least three adverts loaded.
    bool hasBigAdLoaded = false;
    std::vector<std::string> spriteBigAd;
    std::vector<std::string> listMarketUrl;
    // The next advert shown is showIndex mod the list's length.
    int showIndex = 0;

    engine::Coroutine LoadItems();
    // Orders images and links together by click count, least-clicked first.
    void SortByClickCOunt();
    // The next image in turn; empty when nothing is loaded.
    std::string GetAdSprite();
    // Counts a click on the advert GetAdSprite last gave and opens its store page. Does
    // nothing when no advert is on screen or the list was loaded again since.
    void OpenMarket();

private:
    // Index GetAdSprite last gave, -1 for none since the last load.
    int m_shown = -1;
    // Tells a load that a newer one took over the lists.
    int m_generation = 0;
};
