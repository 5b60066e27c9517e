#pragma once

namespace engine {
class SpriteRegistry;
}

// The shop's pictures on the 64-unit icon square: "icon_piggy", the piggy bank.
class ShopPainter {
public:
    static void Register(engine::SpriteRegistry& registry);
};
