#pragma once
#include <SDL_image.h>

namespace engine {

// SDL_image, opened on first use instead of linked: it and the codecs it
// brings (TIFF, WebP, JPEG, ...) serve screenshots and downloaded images,
// never the first frame, and loading them cost every start-up several
// milliseconds. When the library cannot be found that is logged once and
// its functions stay null.
class SdlImageLibrary {
public:
    // Thread-safe; the library is opened by the first caller.
    static const SdlImageLibrary& Get();

    bool Available() const { return load && savePng && saveJpg; }

    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpg = nullptr;

private:
    SdlImageLibrary();
};

} // namespace engine
