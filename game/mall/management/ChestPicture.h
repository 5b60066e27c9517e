#pragma once
#include "game/mall/management/ChestType.h"

namespace engine {
class Image;
}

// The picture of a chest kind: one chest drawing, coloured by kind.
class ChestPicture {
public:
    static void Apply(engine::Image* image, ChestType type);
};
