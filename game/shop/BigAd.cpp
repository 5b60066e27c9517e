/*
 * Loads the big advert's images and links, orders them by clicks and hands them out in turn.
 * LoadItems fills two lists that share an index; GetAdSprite picks that index and remembers it,
 * and OpenMarket uses it to count the click and open the link. A click alone does not reorder the
 * lists.
 */
#include "game/shop/BigAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"

engine::Coroutine BigAd::LoadItems() {
    hasBigAdLoaded = false;
    urlAd = AdListLoad::RequestUrl(AdList::Big);
    std::string reply;
    bool fromCache = false;
    co_await AdListLoad::FetchReply(AdList::Big, reply, fromCache);
    spriteBigAd.clear();
    listMarketUrl.clear();
    m_shown = -1;
    // The lists are emptied before the wait, and only the load holding the newest number refills
    // them.
    const int generation = ++m_generation;
    std::vector<AdEntry> loaded;
    co_await AdListLoad::LoadItems(AdList::Big, AdListLoad::Split(AdList::Big, reply), loaded);
    if (generation == m_generation) {
        for (AdEntry& e : loaded) {
            spriteBigAd.push_back(std::move(e.sprite));
            listMarketUrl.push_back(std::move(e.link));
        }
        SortByClickCOunt();
        hasBigAdLoaded = static_cast<int>(spriteBigAd.size()) >= kMinLoaded;
    }
    if (fromCache) co_await AdListLoad::RefreshCache(AdList::Big);
}

// Not a stable sort: equal counts end where this double loop leaves them, and the order
// shown to players is that one.
void BigAd::SortByClickCOunt() {
    const std::size_t n = std::min(spriteBigAd.size(), listMarketUrl.size());
    // j starts at 0, not i + 1, and that makes the result ascending: counts 3, 1, 2 become 1, 3, 2
    // and then 1, 2, 3.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (AdTapCounts::Get(listMarketUrl[i]) < AdTapCounts::Get(listMarketUrl[j])) {
                std::swap(spriteBigAd[i], spriteBigAd[j]);
                std::swap(listMarketUrl[i], listMarketUrl[j]);
            }
}

std::string BigAd::GetAdSprite() {
    if (spriteBigAd.empty()) return {};
    // With 3 adverts and showIndex 4, advert 1 is shown; the turn runs on across reloads.
    m_shown = showIndex % static_cast<int>(spriteBigAd.size());
    ++showIndex;
    return spriteBigAd[static_cast<std::size_t>(m_shown)];
}

void BigAd::OpenMarket() {
    if (m_shown < 0 || static_cast<std::size_t>(m_shown) >= listMarketUrl.size()) {
        engine::Log::Info("The big advert shows no advert to open");
        return;
    }
    const std::string& link = listMarketUrl[static_cast<std::size_t>(m_shown)];
    AdTapCounts::Add(link, 1);
    engine::Platform::OpenUrl(link);
}
