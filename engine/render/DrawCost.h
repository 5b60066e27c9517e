#pragma once
#include "engine/ui/UIDrawList.h"

namespace engine {

// Whether an item can show at all, the same for every renderer and for
// painting ahead: nothing for what is hidden, transparent, empty or has no area.
class DrawCost {
public:
    static bool Shows(const UIDrawItem& item);
};

} // namespace engine
