#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/sched/Coroutine.h"
#include "game/shop/AdEntry.h"

// Adverts for the maker's other games: loads the more-games list, the side advert of the
// settings panel and the big advert when its object starts, and keeps the more-games
// bookkeeping that the more-games panel and its home button read. One manager lives in the
// game scene while the home map and the settings panels are in use.
class AdManager : public engine::Component {
public:
    // Image URLs of this project's own adverts carry this number.
    static constexpr std::string_view projId = "155";
    static constexpr int kMoreGamesMinLevels = 3;
    static constexpr int kBigAdMinLevels = 7;
    static constexpr int kSideAdMinLevels = 10;
    static constexpr int kSmallCounted = 4;

    // The manager created last, or none.
    static AdManager* Instance();

    // Raised after every recount of the untapped games. Its handlers are bound to their
    // owners, so a manager going away leaves them be: the next scene's home button may have
    // subscribed before the old manager is gone.
    static inline engine::Action<> actionMoreGamesChanged;
    static inline bool isMoreGamesLoaded = false;
    // Untapped games among the big tile and the first four small tiles.
    static inline int moreGameCount = 0;
    static inline std::vector<std::string> listSpriteBigMore;
    static inline std::vector<std::string> listMarketUrlBigMore;
    static inline std::vector<std::string> listSpriteSmallMore;
    static inline std::vector<std::string> listMarketUrlSmallMore;

    // Side advert: at least one loaded; images and their trimmed store links, pair by pair.
    bool isLeftLoaded = false;
    std::vector<std::string> leftAdSprite;
    std::vector<std::string> leftAdUrl;
    // The more-games request and its reply split into items (views into the kept reply).
    std::string pathMoreGames;
    std::vector<std::string_view> pathMoreGamesText;

    static void UpdateMoreCount();
    // Slot 0 is the first big tile, slot k >= 1 the small tile k - 1.
    static bool IsMoreTaped(int slot);
    // Empty for a slot with no game.
    static std::string GetMoreMarketUrl(int slot);
    static std::string GetMoreMarketSprite(int slot);
    // A tap on a slot's tile: its game counts as tapped from now on, and the count follows.
    static void SetMoreTaped(int slot);

    engine::Coroutine LoadMoreGames();
    engine::Coroutine LoadMoreGamesContent(std::vector<AdEntry> entries);
    engine::Coroutine LoadLeftAds();

    static void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    std::string m_moreGamesReply;
};
