/*
 * Opens SDL_image at run time and binds the three functions the header declares, leaving either
 * all of them set or all of them null, so that one Available() test answers for the whole set.
 */
#include "engine/render/SdlImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// A signature that differs from SDL_image's own header stops the build here, rather than calling
// through a mistyped pointer at run time.
static_assert(std::is_same_v<decltype(SdlImageLibrary::load), decltype(&IMG_Load_RW)>);
static_assert(std::is_same_v<decltype(SdlImageLibrary::savePng), decltype(&IMG_SavePNG_RW)>);
static_assert(std::is_same_v<decltype(SdlImageLibrary::saveJpg), decltype(&IMG_SaveJPG_RW)>);

} // namespace

const SdlImageLibrary& SdlImageLibrary::Get() {
    static const SdlImageLibrary lib;
    return lib;
}

SdlImageLibrary::SdlImageLibrary() {
    const SharedLibrary library({
#if defined(_WIN32)
        "SDL2_image.dll",
#elif defined(__APPLE__)
        "libSDL2_image-2.0.0.dylib", "SDL2_image.framework/SDL2_image",
#else
        "libSDL2_image-2.0.so.0", "libSDL2_image.so",
#endif
    });
    if (!library.Opened()) {
        Log::Error("ImageCodec: SDL_image is not installed, images cannot be read or written: " + library.Error());
        return;
    }
    decltype(&IMG_Init) init = nullptr;
    library.Resolve("IMG_Init", init);
    library.Resolve("IMG_Load_RW", load);
    library.Resolve("IMG_SavePNG_RW", savePng);
    library.Resolve("IMG_SaveJPG_RW", saveJpg);
    if (!init || !Available()) {
        Log::Error("ImageCodec: the SDL_image found lacks functions it needs");
        // Whatever did resolve is dropped too, so a caller testing a single pointer never finds
        // half a library.
        load = nullptr;
        savePng = nullptr;
        saveJpg = nullptr;
        return;
    }
    init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace engine
