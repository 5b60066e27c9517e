#pragma once

struct SDL_RWops;
struct SDL_Surface;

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

    // IMG_Load_RW, IMG_SavePNG_RW and IMG_SaveJPG_RW.
    SDL_Surface* (*load)(SDL_RWops* src, int freeSrc) = nullptr;
    int (*savePng)(SDL_Surface* surface, SDL_RWops* dst, int freeDst) = nullptr;
    int (*saveJpg)(SDL_Surface* surface, SDL_RWops* dst, int freeDst, int quality) = nullptr;

private:
    SdlImageLibrary();
};

} // namespace engine
