#pragma once

namespace engine {
class SpriteRegistry;
}

// The farm offers' pictures: the rain cloud and its drops, the cow, the bee pack, the login
// calendar's day frame and the strike over an old price.
class FarmOfferPainter {
public:
    static void Register(engine::SpriteRegistry& reg);
};
