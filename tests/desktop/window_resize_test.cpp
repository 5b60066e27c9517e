#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/DesktopApp.h"
#include "desktop/DesktopOptions.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"
#include "support/ShotColours.h"

namespace fs = std::filesystem;

namespace {

using qvtest::ColoursOf;

// Resizes the game's window once, at the end of a given frame, as a player
// dragging its corner would.
class ResizeAtFrame final : public engine::IFrameSystem {
public:
    ResizeAtFrame(int frame, int width, int height) : m_frame(frame), m_width(width), m_height(height) {}
    void EndFrame() override {
        if (++m_seen != m_frame) return;
        // The game makes one window; SDL numbers windows from 1.
        for (Uint32 id = 1; id < 16; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) SDL_SetWindowSize(w, m_width, m_height);
    }

private:
    int m_frame, m_width, m_height, m_seen = 0;
};

// The renderer and the window surface's own, as a player's environment may name them (null: unset).
struct Drivers {
    const char* renderer;
    const char* framebuffer;
};

void Name(const char* variable, const char* value) {
    if (value)
        ::setenv(variable, value, 1);
    else
        ::unsetenv(variable);
}

// The game in a window, in a child, resized after `resizeAt` frames; its last frame.
engine::PixelCanvas ShotAfterResize(Drivers drivers, int resizeAt, int width, int height) {
    const fs::path dir = fs::temp_directory_path() / ("qv_resize_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    const fs::path shot = dir / "shot.png";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Name("SDL_RENDER_DRIVER", drivers.renderer);
        Name("SDL_FRAMEBUFFER_ACCELERATION", drivers.framebuffer);
        DesktopOptions o;
        o.dataDir = (dir / "data").string();
        o.scene = "check";
        o.frames = resizeAt + 30;
        o.screenshot = shot.string();
        ResizeAtFrame resize(resizeAt, width, height);
        engine::Engine::Get().AddSystem(&resize);
        int code = 0;
        {
            DesktopApp app(o);
            code = app.Run();
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed";
    engine::PixelCanvas img = engine::ImageCodec::DecodeFile(shot.string());
    fs::remove_all(dir);
    return img;
}

// Whichever renderer drew the first frames (the software one draws them ahead
// of the window, into memory of its first size), a resized window shows the
// whole scene at its new size, larger or smaller, from the next frames on.
TEST(WindowResize, TheFramesAfterAResizeFillTheNewSize) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: scripts/test runs the suite under Xvfb";
    struct Case {
        Drivers drivers;
        int width, height;
    };
    const Case cases[] = {
        {{nullptr, nullptr}, 600, 900},
        {{"software", nullptr}, 300, 500},
        {{"software", nullptr}, 600, 900},
        {{"software", "1"}, 600, 900},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.drivers.renderer ? c.drivers.renderer : "(default)") + " / " +
                                 (c.drivers.framebuffer ? c.drivers.framebuffer : "(default)") + ", " +
                                 std::to_string(c.width) + " x " + std::to_string(c.height);
        const engine::PixelCanvas img = ShotAfterResize(c.drivers, 10, c.width, c.height);
        EXPECT_EQ(img.width(), c.width) << what;
        EXPECT_EQ(img.height(), c.height) << what;
        if (img.width() != c.width || img.height() != c.height) continue;
        EXPECT_GT(ColoursOf(img), 50u) << what;
        // The check screen's blue sky spans the top of the letterboxed canvas.
        const engine::Color sky = img.Get(c.width / 2, c.height * 20 / 1280);
        EXPECT_GT(sky.b, sky.r + 0.2f) << what;
    }
}

} // namespace
