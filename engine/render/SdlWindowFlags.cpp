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
    if (WantsSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER), std::getenv("LIBGL_ALWAYS_SOFTWARE"), HasGraphicsDevice()))
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Chosen here or named by the user, the software renderer shows its frames
    // through the window system's own framebuffer: else SDL shows the window's
    // surface through a GL renderer of its own, which loads GL and holds the
    // window against any renderer made for it later. A value set in the
    // environment still wins (SDL_SetHint never overrides one).
    if (SoftwareNamed()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool SdlWindowFlags::SoftwareNamed() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && std::string_view(hint) == "software";
}

bool SdlWindowFlags::DrawsInSoftware() {
    if (!SoftwareNamed()) return false;
    // SDL's own values that keep the window's surface off another renderer.
    const char* shown = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return shown && (std::string_view(shown) == "0" || SDL_strcasecmp(shown, "false") == 0 ||
                     SDL_strcasecmp(shown, "software") == 0);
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
