#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/ShelfItem.h"

// The four animal slots of a four-slot shelf.
class Animals4 : public engine::Component {
public:
    std::array<engine::Ref<ShelfItem>, 4> Animal4Items;
};
