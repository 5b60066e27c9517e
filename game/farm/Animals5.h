#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/ShelfItem.h"

// The five animal slots of a five-slot shelf.
class Animals5 : public engine::Component {
public:
    std::array<engine::Ref<ShelfItem>, 5> Animal5Items;
};
