#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The star chest. So far the stars it holds, which the map's flying stars fill; opening the
// chest and its rewards are not kept here yet.
class StarChestModel : public BaseSingleton<StarChestModel> {
public:
    static constexpr const char* kStarCountKey = "star_chest_star_count";
    static constexpr int kMaxStars = 20;

    engine::Action<> actionStarChanged;

    int StarCount() const;
    // One more star, unless the chest is full; the change event fires either way.
    void AddOneStar();
};
