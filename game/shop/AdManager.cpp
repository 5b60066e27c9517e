/*
 * Starts the advert loads a player has enough open levels for and turns their results into lists
 * of sprites and links. A more-games load fetches the reply, splits it into views, loads the
 * images and sorts them into big and small tiles, after which the untapped games are recounted and
 * the handlers told. These tile lists are class-wide, so a generation number decides which load
 * may fill them, while the side advert's lists belong to the manager itself.
 */
#include "game/shop/AdManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Ref.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdListLoad.h"
#include "game/shop/AdTapCounts.h"
#include "game/shop/BigAd.h"

namespace {

engine::Ref<AdManager>& Current() {
    static engine::Ref<AdManager> current;
    return current;
}

// Tells a more-games load that a newer one took over the class-wide lists.
int s_moreGeneration = 0;

const bool kRegistered = (SingletonRegistry::Add([] { AdManager::Reset(); }), true);

// A URL ending in "b.jpg" is a big tile. The length test comes first because size() - 5 would wrap
// round on a shorter URL and make substr throw.
bool IsBigTile(const AdEntry& entry) {
    const std::string_view url = entry.imageUrl;
    return url.size() >= 5 && url.substr(url.size() - 5) == "b.jpg";
}

} // namespace

AdManager* AdManager::Instance() { return Current().Get(); }

void AdManager::Awake() { Current() = engine::Ref<AdManager>(this); }

// The limits are exclusive: 4 open levels load the more-games list, 8 add the big advert and 11
// the side advert.
void AdManager::Start() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    if (open > kMoreGamesMinLevels) StartCoroutine(LoadMoreGames());
    if (open > kSideAdMinLevels) StartCoroutine(LoadLeftAds());
    if (open > kBigAdMinLevels) StartCoroutine(BigAd::Instance().LoadItems());
}

// --- more games ----------------------------------------------------------------------------

engine::Coroutine AdManager::LoadMoreGames() {
    pathMoreGames = AdListLoad::RequestUrl(AdList::MoreGames);
    bool fromCache = false;
    // The views point into m_moreGamesReply, which the fetch is about to overwrite, so they go
    // first.
    pathMoreGamesText.clear();
    co_await AdListLoad::FetchReply(AdList::MoreGames, m_moreGamesReply, fromCache);
    pathMoreGamesText = AdListLoad::Items(AdList::MoreGames, m_moreGamesReply);
    // Runs beside the image loads; the fresh list shows at the next launch.
    if (fromCache) StartCoroutine(AdListLoad::RefreshCache(AdList::MoreGames));
    co_await LoadMoreGamesContent(AdListLoad::Pair(AdList::MoreGames, pathMoreGamesText));
}

engine::Coroutine AdManager::LoadMoreGamesContent(std::vector<AdEntry> entries) {
    isMoreGamesLoaded = false;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    // Taken before the wait. If another load or Reset raises the number meanwhile, say from 1 to
    // 2, this one leaves without touching the lists.
    const int generation = ++s_moreGeneration;
    std::vector<AdEntry> loaded;
    co_await AdListLoad::LoadItems(AdList::MoreGames, std::move(entries), loaded);
    if (generation != s_moreGeneration) co_return;
    for (AdEntry& e : loaded) {
        const bool big = IsBigTile(e);
        (big ? listSpriteBigMore : listSpriteSmallMore).push_back(std::move(e.sprite));
        (big ? listMarketUrlBigMore : listMarketUrlSmallMore).push_back(std::move(e.link));
    }
    // One big tile and four small ones are the least that counts as loaded; with fewer, the tiles
    // stay listed but the count is 0.
    isMoreGamesLoaded = !listSpriteBigMore.empty() && listSpriteSmallMore.size() >= kSmallCounted;
    UpdateMoreCount();
}

void AdManager::UpdateMoreCount() {
    moreGameCount = 0;
    if (isMoreGamesLoaded) {
        const std::size_t small = std::min<std::size_t>(kSmallCounted, listMarketUrlSmallMore.size());
        // Slot 0 is the big tile, so small is itself a valid slot: with 4 small tiles the loop
        // visits slots 0 to 4.
        for (std::size_t slot = 0; slot <= small; ++slot)
            if (AdTapCounts::Get(GetMoreMarketUrl(static_cast<int>(slot))) == 0) ++moreGameCount;
    }
    actionMoreGamesChanged.Invoke();
}

bool AdManager::IsMoreTaped(int slot) {
    const std::string link = GetMoreMarketUrl(slot);
    return !link.empty() && AdTapCounts::Get(link) == 1;
}

namespace {

// The slot's place in its list, or nothing for a slot with no game.
const std::string* SlotItem(const std::vector<std::string>& big, const std::vector<std::string>& small, int slot) {
    if (slot == 0) return big.empty() ? nullptr : &big.front();
    // With 3 small tiles, slot 3 gives small[2] and slot 4 gives nothing.
    if (slot < 1 || static_cast<std::size_t>(slot) > small.size()) return nullptr;
    return &small[static_cast<std::size_t>(slot - 1)];
}

} // namespace

std::string AdManager::GetMoreMarketUrl(int slot) {
    const std::string* link = SlotItem(listMarketUrlBigMore, listMarketUrlSmallMore, slot);
    return link ? *link : std::string();
}

std::string AdManager::GetMoreMarketSprite(int slot) {
    const std::string* sprite = SlotItem(listSpriteBigMore, listSpriteSmallMore, slot);
    return sprite ? *sprite : std::string();
}

void AdManager::SetMoreTaped(int slot) {
    const std::string link = GetMoreMarketUrl(slot);
    if (link.empty()) return;
    AdTapCounts::Set(link, 1);
    UpdateMoreCount();
}

// --- side advert ---------------------------------------------------------------------------

engine::Coroutine AdManager::LoadLeftAds() {
    isLeftLoaded = false;
    std::string reply;
    bool fromCache = false;
    co_await AdListLoad::FetchReply(AdList::Side, reply, fromCache);
    leftAdSprite.clear();
    leftAdUrl.clear();
    std::vector<AdEntry> loaded;
    co_await AdListLoad::LoadItems(AdList::Side, AdListLoad::Split(AdList::Side, reply), loaded);
    for (AdEntry& e : loaded) {
        leftAdSprite.push_back(std::move(e.sprite));
        leftAdUrl.push_back(std::move(e.link));
    }
    isLeftLoaded = !leftAdSprite.empty();
    if (fromCache) co_await AdListLoad::RefreshCache(AdList::Side);
}

void AdManager::Reset() {
    actionMoreGamesChanged.Clear();
    isMoreGamesLoaded = false;
    moreGameCount = 0;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    // A load still waiting for images sees the changed number and drops its result.
    ++s_moreGeneration;
}
