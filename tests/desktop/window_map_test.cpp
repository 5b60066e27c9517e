#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindowFlags.h"

namespace {

unsigned long X11Window(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// A window made with the flags its renderer wants keeps its X window when
// the renderer starts: it is mapped once, not destroyed and made again.
TEST(Window, KeepsItsSystemWindowWhenItsRendererStarts) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "not an X11 display";
    }
    SDL_Window* window = SDL_CreateWindow("map", 0, 0, 90, 160, engine::SdlWindowFlags::ForRenderer());
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const unsigned long before = X11Window(window);
    auto renderer = engine::SdlRenderer::ForWindow(window, false);
    ASSERT_TRUE(renderer);
    EXPECT_NE(before, 0u);
    EXPECT_EQ(X11Window(window), before);
    renderer.reset();
    SDL_DestroyWindow(window);
    // Video stays up until the process ends: quitting it unloads the GL driver, whose lifetime
    // allocations the leak checker could then no longer tell apart from ours.
}

// SDL's own software renderer stands in for GL only when GL could not run on a device and
// nobody named a renderer.
TEST(Window, TakesTheSoftwareRendererOnlyWhereGlWouldRunInSoftware) {
    struct Case {
        const char* hinted;
        const char* softwareGl;
        bool device;
        bool software;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, false},  {nullptr, nullptr, false, true}, {"", nullptr, false, true},
        {nullptr, "1", true, true},       {nullptr, "0", true, false},     {nullptr, "false", true, false},
        {"opengl", nullptr, false, false}, {"opengl", "1", true, false},   {"software", nullptr, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SdlWindowFlags::WantsSoftware(c.hinted, c.softwareGl, c.device), c.software)
            << (c.hinted ? c.hinted : "(none)") << " / " << (c.softwareGl ? c.softwareGl : "(none)") << " / "
            << c.device;
}

} // namespace
