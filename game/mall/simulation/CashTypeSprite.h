#pragma once
#include <array>
#include <string>

#include "engine/core/Log.h"

// Picks a cash type's entry of a table of three sprites.
class CashTypeSprite {
public:
    static std::string Of(const std::array<const char*, 3>& sprites, int cash) {
        if (cash < 0 || cash >= static_cast<int>(sprites.size())) {
            engine::Log::Warning("No cash sprite for cash type " + std::to_string(cash) + "; the normal one is shown");
            cash = 0;
        }
        return sprites[static_cast<size_t>(cash)];
    }
};
