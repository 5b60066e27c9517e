#pragma once

namespace engine {
class SpriteRegistry;
}

// The advert displays' own pictures: the more-games and download icons, and stand-in posters
// of other games ("ad_sample_" plus a number) for screens shown without an advert server.
class AdvertPainter {
public:
    static constexpr const char* kSamplePrefix = "ad_sample_";
    static void Register(engine::SpriteRegistry& registry);
};
