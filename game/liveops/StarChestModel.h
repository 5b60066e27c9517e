#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/progression/GameItem.h"

// The star chest: the map's flying stars fill it, twenty make it full, and the chest opening
// panel empties it into its three items. The first ten chests pay fixed rewards; every later
// chest draws its own, once, and keeps the draw until it is opened, so that what its cards
// show is what it grants.
class StarChestModel : public BaseSingleton<StarChestModel> {
public:
    static constexpr const char* kStarCountKey = "star_chest_star_count";
    static constexpr const char* kIndexKey = "star_chest_index";
    static constexpr const char* kOpenedKey = "star_chest_opened";
    static constexpr const char* kGuideKey = "guide_open_star_chest";
    // The chest whose items were drawn, and the draw: kind and count of each item.
    static constexpr const char* kDrawnIndexKey = "star_chest_drawn_index";
    static constexpr const char* kDrawnKindKey = "star_chest_drawn_kind_";
    static constexpr const char* kDrawnCountKey = "star_chest_drawn_count_";
    static constexpr int MAX_STARS = 20;
    static constexpr int kMaxStars = MAX_STARS;
    static constexpr int kItems = 3;
    static constexpr int kFixedChests = 10;
    static constexpr int kDrawnCoinsMin = 10;
    static constexpr int kDrawnCoinsMax = 29;

    engine::Action<> actionChestChanged;
    engine::Action<> actionStarChanged;

    int GetStarCount() const;
    int StarCount() const { return GetStarCount(); }
    bool IsFull() const { return GetStarCount() >= MAX_STARS; }
    // One more star; a full chest drops it and announces nothing.
    void AddOneStar();
    bool IsOpened() const;
    // Empties the chest and moves on to the next one.
    void SetOpened();
    int GetChestIndex() const;
    // The current chest's item 0 to 2; any other index answers Coins 0.
    GameItem GetItemType(int itemIndex);
    int GetItemCount(int itemIndex);

private:
    bool HasValidDraw() const;
    // Draws the current chest's items unless they are drawn already.
    void EnsureDrawn();

    int chestIndex = 0;
};
