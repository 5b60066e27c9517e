#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "desktop/TestScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefs.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/Input.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"

using engine::Engine;
using engine::Input;
using engine::Log;

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
} // namespace

DesktopApp::DesktopApp(DesktopOptions options) : m_opt(std::move(options)) {}

DesktopApp::~DesktopApp() { Close(); }

bool DesktopApp::Open() {
    if (m_opt.headless) {
        Input::SetWindowSize(static_cast<int>(Input::kCanvasWidth), static_cast<int>(Input::kCanvasHeight));
        m_renderer = std::make_unique<engine::HeadlessRenderer>();
        return true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    m_window = SDL_CreateWindow("Qorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 270, 480);
    auto renderer = engine::SdlRenderer::ForWindow(m_window, true);
    if (!renderer) {
        Log::Error("cannot create a renderer for the window");
        return false;
    }
    const engine::Vec2 out = renderer->outputSize();
    Input::SetWindowSize(static_cast<int>(out.x), static_cast<int>(out.y));
    m_renderer = std::move(renderer);
    return true;
}

void DesktopApp::InstallServices() {
    if (!m_opt.dataDir.empty()) engine::Paths::SetPersistentDataPath(m_opt.dataDir);
    engine::Prefs::Set(std::make_unique<engine::SqlitePrefs>(engine::Paths::PersistentDataPath() / "prefs.db"));
    if (!m_opt.server.empty()) engine::HttpSettings::SetServer(m_opt.server);
    if (!m_opt.headless) engine::Audio::Set(std::make_shared<engine::SdlAudio>());
}

void DesktopApp::StartScene() {
    TestScene::Register();
    const std::string scene = m_opt.scene.empty() ? TestScene::kName : m_opt.scene;
    engine::SceneManager::Get().LoadScene(scene);
}

void DesktopApp::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: Engine::Get().Quit(); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            m_minimised = true;
            Engine::Get().SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            m_minimised = false;
            Engine::Get().SetPaused(false);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (auto* r = dynamic_cast<engine::SdlRenderer*>(m_renderer.get())) {
                const engine::Vec2 out = r->outputSize();
                Input::SetWindowSize(static_cast<int>(out.x), static_cast<int>(out.y));
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(Input::WindowToCanvas({float(e.button.x), float(e.button.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(Input::WindowToCanvas({float(e.button.x), float(e.button.y)}));
        break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(Input::WindowToCanvas({float(e.motion.x), float(e.motion.y)})); break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::FeedBackKey();
        break;
    default: break;
    }
}

void DesktopApp::PumpEvents() {
    if (!m_window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void DesktopApp::Present(bool last) {
    m_renderer->Render();
    if (last && !m_opt.screenshot.empty()) {
        if (m_renderer->SaveScreenshot(m_opt.screenshot)) Log::Info("screenshot written to " + m_opt.screenshot);
        else Log::Error("cannot write the screenshot " + m_opt.screenshot);
    }
    m_renderer->Present();
    if (!m_firstPresented) {
        m_firstPresented = true;
        // Start-up measurements look for this line.
        Log::Info("first frame presented");
    }
}

int DesktopApp::Run() {
    if (!Open()) return 1;
    InstallServices();
    StartScene();
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = 0;
    while (!Engine::Get().QuitRequested() && (m_opt.frames < 0 || frame < m_opt.frames)) {
        PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        // Minimised time never reaches the game: the clock restarts on resume.
        const float dt = m_opt.headless ? kHeadlessFrame : static_cast<float>((now - last) / freq);
        last = now;
        if (Engine::Get().Paused()) {
            SDL_Delay(50);
            continue;
        }
        Engine::Get().Tick(dt);
        ++frame;
        Present((m_opt.frames >= 0 && frame >= m_opt.frames) || Engine::Get().QuitRequested());
    }
    Engine::Get().FlushAll();
    return 0;
}

void DesktopApp::Close() {
    engine::Engine::Reset();
    engine::Audio::Reset();
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (!m_opt.headless) SDL_Quit();
}
