#include "engine/render/SdlWindowFlags.h"

#include <string>

#include <SDL.h>

namespace engine {

uint32_t SdlWindowFlags::ForRenderer() {
    // SDL takes the first driver that starts (or the one the hint names); the
    // GL ones re-create a window that was not made for GL.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::string name = hint ? hint : "";
    SDL_RendererInfo info;
    if (name.empty() && SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0) name = info.name;
    return name.starts_with("opengl") ? SDL_WINDOW_OPENGL : 0;
}

} // namespace engine
