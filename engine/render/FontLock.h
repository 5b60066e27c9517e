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

    // Work that can be done again later (a sprite painted ahead) marks
    // itself with a Deferring scope: within it, Take() does not wait for
    // fonts another thread is using, but notes that the work must be
    // redone and fails.
    class Deferring {
    public:
        Deferring();
        ~Deferring();
        Deferring(const Deferring&) = delete;
        Deferring& operator=(const Deferring&) = delete;
        // Whether something inside the scope gave up on the fonts.
        bool deferred() const;
    };
    // Locks `fonts` (made on Mutex(), not yet locked); false, leaving it
    // unlocked, only inside a Deferring scope when the fonts are busy.
    static bool Take(std::unique_lock<std::mutex>& fonts);
};

} // namespace engine
