#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/FlowerItem.h"

// The five flower slots of a flower shelf.
class Flowers : public engine::Component {
public:
    std::array<engine::Ref<FlowerItem>, 5> flowerItems;
};
