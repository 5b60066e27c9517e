#pragma once
#include <mutex>

namespace engine {

// The fonts (SDL_ttf, FreeType, HarfBuzz) serve one thread at a time: text
// is set under this lock, so workers setting a panel's texts ahead and the
// frame setting its own take turns.
class FontLock {
public:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

} // namespace engine
