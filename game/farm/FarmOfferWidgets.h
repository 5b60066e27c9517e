#pragma once

namespace engine {
class GameObject;
}

// The farm offers' widgets on the home map: the rain cloud, the walking cow, the farm login
// button and the packs' countdown button, placed around the map's edges.
class FarmOfferWidgets {
public:
    static void AddTo(engine::GameObject* homeView);
};
