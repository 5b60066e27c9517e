#pragma once
#include "game/farm/FarmTools.h"

// The out-of-tools panel. So far the kind its opener sets before opening it.
class UIOutOfTools {
public:
    static inline FarmTools farmTools = FarmTools::Gems;
};
