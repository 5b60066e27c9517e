#pragma once

#include "engine/platform/SharedLibrary.h"

namespace engine {

// SDL_ttf, opened on first use instead of linked: it brings FreeType,
// HarfBuzz, GLib and their codecs, a dozen libraries whose loading cost
// every start-up before its first line of our code, while the first text is
// set on a painting worker. The TTF_ functions the engine calls are defined
// beside this class and forward here; when the library cannot be found that
// is logged once, TTF_Init fails and the fonts stay closed.
class SdlTtfLibrary {
public:
    // Thread-safe; the library is opened by the first caller.
    static const SdlTtfLibrary& Get();

    // The library's function `name`, or null.
    void* Find(const char* name) const;

private:
    SdlTtfLibrary();

    SharedLibrary m_library;
};

} // namespace engine
