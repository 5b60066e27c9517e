#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// The advert displays where the player meets them: the big advert and more-games panels, the
// more-games button on the home map and the rotating icon advert on the mall screen.
class AdTemplates {
public:
    static constexpr float kRound = 100;

    static void Register();
    static engine::GameObject* AddMoreGamesItem(engine::GameObject* homeRoot);
    // A round icon pinned at `anchor` of `parent`, `offset` in from it.
    static engine::GameObject* AddIconAd(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 offset);
};
