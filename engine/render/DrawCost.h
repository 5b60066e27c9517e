#pragma once
#include "engine/ui/UIDrawList.h"

namespace engine {

// How many draw calls an item costs, the same for every renderer: nothing
// for what cannot show (hidden, transparent, empty, no area), one per image,
// one per text plus one for its outline.
class DrawCost {
public:
    static int Of(const UIDrawItem& item);
    static bool Shows(const UIDrawItem& item);
};

} // namespace engine
