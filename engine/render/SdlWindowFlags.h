#pragma once
#include <cstdint>

namespace engine {

// The window flags SDL's renderer for a window needs: a window made with
// them is kept as it is when the renderer starts, one made without is
// destroyed and mapped again. SDL only (no other engine code), so a bare
// SDL program can make its window the same way.
class SdlWindowFlags {
public:
    static uint32_t ForRenderer();
};

} // namespace engine
