#include "engine/render/SdlWindowFlags.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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

// GL run in software (llvmpipe) compiles a shader for each new kind of draw
// and maps a compiler of some 50 MB; SDL's own software renderer does the same
// 2D work with neither, so start-up is quicker and much smaller.
void SdlWindowFlags::ChooseRenderer() {
    if (!WantsSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER), std::getenv("LIBGL_ALWAYS_SOFTWARE"), HasGraphicsDevice()))
        return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Else the window's surface is itself shown through GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool SdlWindowFlags::DrawsInSoftware() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && std::string_view(hint) == "software";
}

bool SdlWindowFlags::WantsSoftware(const char* hinted, const char* softwareGl, bool hasGraphicsDevice) {
    if (hinted && *hinted) return false;
    const std::string_view forced = softwareGl ? softwareGl : "";
    const bool glInSoftware = !forced.empty() && forced != "0" && forced != "false";
    return glInSoftware || !hasGraphicsDevice;
}

bool SdlWindowFlags::HasGraphicsDevice() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/nvidiactl", ec)) return true;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("render") || name.starts_with("card")) return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace engine
