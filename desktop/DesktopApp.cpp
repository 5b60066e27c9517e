#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

#include "desktop/PanelCheckScene.h"
#include "desktop/ChestCheckScene.h"
#include "desktop/DailyRewardCheckScene.h"
#include "desktop/WheelCheckScene.h"
#include "game/liveops/WheelTemplates.h"
#include "desktop/FarmCheckScene.h"
#include "desktop/JackpotCheckScene.h"
#include "desktop/FarmOfferCheckScene.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/liveops/QuestTemplates.h"
#include "game/liveops/RaceTemplates.h"
#include "game/farm/GardenTemplates.h"
#include "game/liveops/DailyRewardTemplates.h"
#include "game/liveops/JackpotTemplates.h"
#include "desktop/PrivateStreams.h"
#include "desktop/SandboxHost.h"
#include "desktop/TextTableScene.h"
#include "desktop/MallCheckScene.h"
#include "desktop/ManagementCheckScene.h"
#include "desktop/MallMetaCheckScene.h"
#include "desktop/ScratchDataFolder.h"
#include "desktop/ShopCheckScene.h"
#include "desktop/AdCheckScene.h"
#include "desktop/StillScene.h"
#include "desktop/TestScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefs.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/platform/Input.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTtfLibrary.h"
#include "engine/render/SdlWindowFlags.h"
#include "engine/ui/UIEventSystem.h"
#include "game/app/AppTemplates.h"
#include "game/app/GameScenes.h"
#include "game/art/GameArt.h"
#include "game/cardgame/board/LevelCheckScene.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/liveops/ChestTemplates.h"
#include "game/mall/simulation/MallTemplates.h"

using engine::Engine;
using engine::Input;
using engine::Log;

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr double kFrameTime = 1.0 / 60.0;
// How often a window whose picture stands still looks again for a change
// nothing announces (a clock, a countdown).
constexpr double kIdleTick = 1.0 / 20.0;
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
} // namespace

DesktopApp::DesktopApp(DesktopOptions options) : m_opt(std::move(options)) {}

DesktopApp::~DesktopApp() { Close(); }

void DesktopApp::Open() {
    if (m_opt.headless) {
        Input::SetWindowSize(static_cast<int>(Input::kCanvasWidth), static_cast<int>(Input::kCanvasHeight));
        m_renderer = std::make_unique<engine::HeadlessRenderer>();
        return;
    }
    // Until the window is there, the first frame lays out for the size asked of it.
    Input::SetWindowSize(kWindowWidth, kWindowHeight);
}

bool DesktopApp::OpenWindow() {
    // Already started while the first frame was built this only counts another use; else it starts (or fails) here.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // Made as the renderer wants it, so the window is mapped once and kept.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const Uint32 rendererFlags = engine::SdlWindowFlags::ForRenderer();
    m_window = SDL_CreateWindow("Qorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                kWindowHeight, flags | rendererFlags);
    if (!m_window && rendererFlags != 0) {
        Log::Warning(std::string("no window for the preferred renderer, trying without: ") + SDL_GetError());
        m_window = SDL_CreateWindow("Qorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                    kWindowHeight, flags);
    }
    if (!m_window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopApp::BeginDrawing() {
    // At the size asked of the window: a window of another size paints its
    // own on its first frame.
    const engine::Vec2 size = Input::WindowSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (m_fontLoader.Joinable()) m_fontLoader.Join();
    m_paintAhead = engine::PaintAhead::Start(width, height);
    if (!engine::SdlWindowFlags::DrawsInSoftware()) return;
    // SDL's software renderer draws into memory, so the first frame is drawn
    // too before the window exists, then moved into it.
    m_firstDrawing = engine::SdlRenderer::AheadOfWindow(width, height);
    if (!m_firstDrawing) return;
    try {
        m_drawing = engine::WorkerThread([this] {
            m_firstDrawing->Adopt(std::move(m_paintAhead));
            m_firstDrawing->Render();
        });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("no worker to draw the first frame on: ") + e.what());
        m_firstDrawing.reset();
    }
}

bool DesktopApp::OpenRenderer() {
    if (m_renderer) return true;
    if (m_drawing.Joinable()) return ShowDrawnAhead();
    if (!OpenWindow()) return false;
    return UseRenderer(engine::SdlRenderer::ForWindow(m_window, true, std::move(m_paintAhead)));
}

bool DesktopApp::ShowDrawnAhead() {
    const bool opened = OpenWindow();
    m_drawing.Join();
    std::unique_ptr<engine::SdlRenderer> first = std::move(m_firstDrawing);
    if (!opened) return false;
    if (!first->ShowIn(m_window)) return UseRenderer(engine::SdlRenderer::ForWindow(m_window, true, nullptr));
    m_drawnAhead = true;
    m_fixedSize = true;
    return UseRenderer(std::move(first));
}

bool DesktopApp::UseRenderer(std::unique_ptr<engine::SdlRenderer> renderer) {
    if (!renderer) {
        Log::Error("cannot create a renderer for the window");
        return false;
    }
    const engine::Vec2 out = renderer->outputSize();
    Input::SetWindowSize(static_cast<int>(out.x), static_cast<int>(out.y));
    m_renderer = std::move(renderer);
    return true;
}

void DesktopApp::StartEvents() {
    if (m_opt.headless) return;
    // Hints first: the workers read them.
    engine::SdlWindowFlags::ChooseRenderer();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's events before any worker: with no session bus named, their D-Bus
    // connection forks a helper, and a child forked while a worker holds a
    // lock (the allocator's, under a sanitizer) can hang before it runs it.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) Log::Error(std::string("cannot start SDL's events: ") + SDL_GetError());
}

void DesktopApp::BuildFirstFrame(float dt) {
    // Connecting to the display and setting up its input take long, so the
    // first frame is built, updated and painted on a worker meanwhile. The
    // display is started here, by the thread that loaded SDL: it starts
    // about a millisecond sooner there than on a fresh worker. Nothing on the
    // worker touches SDL's video system.
    auto build = [this, dt] {
        StartGame();
        Engine::Get().Tick(dt);
        BeginDrawing();
    };
    engine::WorkerThread builder;
    try {
        builder = engine::WorkerThread(build);
    } catch (const std::system_error& e) {
        Log::Warning(std::string("no worker to build the first frame on: ") + e.what());
        build();
        return;
    }
    // A failure here is met again, and reported, by OpenWindow.
    {
        const PrivateStreams tablesReadHereOnly;
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    builder.Join();
}

void DesktopApp::LoadFontsAhead() {
    // The font libraries load while the first frame is built; a window's
    // first texts are set by a painting worker that would otherwise wait for them.
    if (m_opt.headless) return;
    try {
        m_fontLoader = engine::WorkerThread([] { engine::SdlTtfLibrary::Get(); });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("no worker to load the fonts on: ") + e.what());
    }
}

void DesktopApp::ReleaseHeldCommits() {
    if (auto* prefs = dynamic_cast<engine::SqlitePrefs*>(&engine::Prefs::Get())) {
        prefs->HoldCommits(false);
        prefs->EndFrame();
    }
}

void DesktopApp::InstallServices() {
    engine::Files::RemoveLeftovers();
    auto prefs = std::make_unique<engine::SqlitePrefs>(engine::Paths::PersistentDataPath() / "prefs.db");
    // The first picture does not wait for the disk: that frame's writes are
    // committed once it is shown.
    prefs->HoldCommits(!m_opt.headless);
    engine::Prefs::Set(std::move(prefs));
    if (!m_opt.server.empty()) engine::HttpSettings::SetServer(m_opt.server);
    if (!m_opt.headless) {
        m_audio = std::make_shared<engine::SdlAudio>(engine::SdlAudio::Opening::Later);
        engine::Audio::Set(m_audio);
    }
    m_host = std::make_shared<SandboxHost>(m_opt.headless ? SandboxHost::Mode::Headless : SandboxHost::Mode::Overlay);
    qorvane::Game::SetHost(m_host);
}

void DesktopApp::StartGame() {
    if (m_started) return;
    m_started = true;
    InstallServices();
    StartScene();
}

void DesktopApp::StartScene() {
    GameArt::Register();
    AppTemplates::Register();
    MallTemplates::Register();
    TestScene::Register();
    StillScene::Register();
    MallCheckScene::Register();
    ManagementCheckScene::Register();
    MallMetaCheckScene::Register();
    ShopCheckScene::Register();
    AdCheckScene::Register();
    TextTableScene::Register();
    PanelCheckScene::Register();
    FarmCheckScene::Register();
    ChestCheckScene::Register();
    JackpotCheckScene::Register();
    WheelCheckScene::Register();
    FarmOfferCheckScene::Register();
    GameScenes::Register();
    LevelCheckScene::Register();
    ProgressionTemplates::Register();
    ChestTemplates::Register();
    GardenTemplates::Register();
    FarmWidgetTemplates::Register();
    DailyRewardTemplates::Register();
    DailyRewardCheckScene::Register();
    JackpotTemplates::Register();
    QuestTemplates::Register();
    RaceTemplates::Register();
    WheelTemplates::Register();
    const std::string scene = m_opt.scene.empty() ? GameScenes::kLoading : m_opt.scene;
    engine::SceneManager::Get().LoadScene(scene);
}

void DesktopApp::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: Engine::Get().Quit(); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            m_minimised = true;
            Engine::Get().SetPaused(true);
            if (m_host) m_host->OnPause();
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            const bool resumed = m_minimised;
            m_minimised = false;
            Engine::Get().SetPaused(false);
            if (resumed && m_host) m_host->OnResume();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            if (m_renderer) m_renderer->Invalidate();
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The renderer that drew ahead keeps its size; the window's own
            // draws the new one (sprites are painted anew at a new size either way).
            if (m_fixedSize) {
                if (auto renderer = engine::SdlRenderer::ForWindow(m_window, true)) {
                    m_renderer = std::move(renderer);
                    m_fixedSize = false;
                }
            }
            if (auto* r = dynamic_cast<engine::SdlRenderer*>(m_renderer.get())) {
                const engine::Vec2 out = r->outputSize();
                Input::SetWindowSize(static_cast<int>(out.x), static_cast<int>(out.y));
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(ToCanvas(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(ToCanvas(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(ToCanvas(e.motion.x, e.motion.y)); break;
    case SDL_TEXTINPUT: engine::UIEventSystem::Get().FeedText(e.text.text); break;
    case SDL_KEYDOWN: HandleKey(e.key.keysym.sym); break;
    default: break;
    }
}

void DesktopApp::HandleKey(int key) {
    auto& events = engine::UIEventSystem::Get();
    const bool editing = events.WantsTextInput();
    if (editing && key == SDLK_BACKSPACE) events.FeedKey(engine::TextEditKey::Backspace);
    else if (editing && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) events.FeedKey(engine::TextEditKey::Enter);
    else if (editing && key == SDLK_ESCAPE) events.FeedKey(engine::TextEditKey::Escape);
    else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedBackKey();
}

engine::Vec2 DesktopApp::ToCanvas(int x, int y) const {
    // Mouse events come in window points; the canvas is laid out in output
    // pixels, which differ on high-density displays.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const engine::Vec2 out = Input::WindowSize();
    pw = static_cast<int>(out.x);
    ph = static_cast<int>(out.y);
    const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    return Input::WindowToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

void DesktopApp::PumpEvents() {
    if (!m_window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // The on-screen keyboard / IME follows the focused text field.
    const bool wants = engine::UIEventSystem::Get().WantsTextInput();
    if (wants != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wants) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

bool DesktopApp::Present(bool last) {
    const bool shot = last && !m_opt.screenshot.empty();
    if (shot) m_renderer->Invalidate();
    // The first frame may have been drawn while the window opened.
    if (!std::exchange(m_drawnAhead, false) || shot) m_renderer->Render();
    if (!m_renderer->changed()) return false;
    if (shot) {
        m_screenshotFailed = !m_renderer->SaveScreenshot(m_opt.screenshot);
        if (m_screenshotFailed) Log::Error("cannot write the screenshot " + m_opt.screenshot);
        else Log::Info("screenshot written to " + m_opt.screenshot);
    }
    m_renderer->Present();
    if (!m_firstPresented) {
        m_firstPresented = true;
        // Start-up measurements look for this line.
        Log::Info("first frame presented");
        ReleaseHeldCommits();
        engine::HeapPolicy::ReturnFreedPages();
        // Only a player's dragging needs it, and telling the display waits on it.
        if (m_window) SDL_SetWindowMinimumSize(m_window, 270, 480);
        if (m_audio) m_audio->OpenDevice();
    }
    return true;
}

void DesktopApp::Pace(bool drew, uint64_t frameStart) {
    if (m_opt.headless) {
        // A frame count runs on the virtual clock as fast as it can; without one the game
        // keeps the pace a player would see.
        if (m_opt.frames < 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < kHeadlessFrame) std::this_thread::sleep_for(std::chrono::duration<double>(kHeadlessFrame - spent));
        }
        return;
    }
    // An unchanged picture waits for input or the next idle tick; a drawn one
    // for the rest of its frame, where vsync did not already.
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
    const double wait = (drew ? kFrameTime : kIdleTick) - spent;
    if (wait > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
}

// What would make the run useless, found before it starts: one line, and the exit code 2.
bool DesktopApp::CheckStartUp() {
    if (!m_opt.screenshot.empty()) {
        if (std::string problem = ScreenshotProblem(); !problem.empty()) {
            Log::Error("cannot write the screenshot " + m_opt.screenshot + ": " + problem);
            return false;
        }
    }
    if (!m_opt.dataDir.empty()) engine::Paths::SetPersistentDataPath(m_opt.dataDir);
    else if (!m_opt.scene.empty() && !ScratchDataFolder::IsGameScene(m_opt.scene) && !ScratchDataFolder::UseFor(m_opt.scene))
        return false;
    if (std::string problem = engine::Paths::FolderProblem(); !problem.empty()) {
        Log::Error("cannot keep the game's data in " + engine::Paths::PersistentDataPathUnchecked().string() + ": " +
                   problem + " (choose another folder with --data-dir)");
        return false;
    }
    return true;
}

std::string DesktopApp::ScreenshotProblem() const {
    if (m_opt.headless) return "there is no window to take it from (--headless)";
    namespace fs = std::filesystem;
    const fs::path file(m_opt.screenshot);
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder.string() + ": " + std::strerror(errno);
    return {};
}

int DesktopApp::Run() {
    if (!CheckStartUp()) return 2;
    StartEvents();
    LoadFontsAhead();
    Open();
    // With a window, the first frame builds the game while the display starts.
    if (m_opt.headless || m_opt.frames == 0) StartGame();
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = 0;
    while (!Engine::Get().QuitRequested() && (m_opt.frames < 0 || frame < m_opt.frames)) {
        const bool first = !m_started;
        if (!first) PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        // Minimised time never reaches the game: the clock restarts on resume.
        const float dt = m_opt.headless ? kHeadlessFrame : static_cast<float>((now - last) / freq);
        last = now;
        if (first) {
            BuildFirstFrame(dt);
        } else if (Engine::Get().Paused()) {
            SDL_Delay(50);
            continue;
        } else {
            Engine::Get().Tick(dt);
        }
        ++frame;
        if (!OpenRenderer()) {
            Engine::Get().FlushAll();
            return 1;
        }
        Pace(Present((m_opt.frames >= 0 && frame >= m_opt.frames) || Engine::Get().QuitRequested()), now);
    }
    Engine::Get().FlushAll();
    return m_screenshotFailed ? 1 : 0;
}

void DesktopApp::Close() {
    if (m_drawing.Joinable()) m_drawing.Join();
    if (m_fontLoader.Joinable()) m_fontLoader.Join();
    m_firstDrawing.reset();
    m_paintAhead.reset();
    if (m_host) qorvane::Game::SetHost(nullptr);
    m_host.reset();
    engine::Engine::Reset();
    engine::Audio::Reset();
    m_audio.reset();
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (!m_opt.headless) SDL_Quit();
}
