#include "engine/render/SdlImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* const kFileNames[] = {
#if defined(_WIN32)
    "SDL2_image.dll",
#elif defined(__APPLE__)
    "libSDL2_image-2.0.0.dylib", "SDL2_image.framework/SDL2_image",
#else
    "libSDL2_image-2.0.so.0", "libSDL2_image.so",
#endif
};

static_assert(std::is_same_v<decltype(SdlImageLibrary::load), decltype(&IMG_Load_RW)>);
static_assert(std::is_same_v<decltype(SdlImageLibrary::savePng), decltype(&IMG_SavePNG_RW)>);
static_assert(std::is_same_v<decltype(SdlImageLibrary::saveJpg), decltype(&IMG_SaveJPG_RW)>);

template <class Fn>
void Resolve(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(SDL_LoadFunction(handle, name));
}

} // namespace

const SdlImageLibrary& SdlImageLibrary::Get() {
    static const SdlImageLibrary lib;
    return lib;
}

SdlImageLibrary::SdlImageLibrary() {
    void* handle = nullptr;
    for (const char* file : kFileNames)
        if ((handle = SDL_LoadObject(file))) break;
    if (!handle) {
        Log::Error(std::string("ImageCodec: SDL_image is not installed, images cannot be read or written: ") +
                   SDL_GetError());
        return;
    }
    // Kept open for the rest of the process, like a linked library.
    decltype(&IMG_Init) init = nullptr;
    Resolve(handle, "IMG_Init", init);
    Resolve(handle, "IMG_Load_RW", load);
    Resolve(handle, "IMG_SavePNG_RW", savePng);
    Resolve(handle, "IMG_SaveJPG_RW", saveJpg);
    if (!init || !Available()) {
        Log::Error("ImageCodec: the SDL_image found lacks functions it needs");
        load = nullptr;
        savePng = nullptr;
        saveJpg = nullptr;
        return;
    }
    init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace engine
