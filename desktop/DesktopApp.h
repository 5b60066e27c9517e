#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "desktop/DesktopOptions.h"
#include "engine/core/Math.h"
#include "engine/sched/WorkerThread.h"

struct SDL_Window;
union SDL_Event;
class SandboxHost;

namespace engine {
class IRenderer;
class PaintAhead;
class SdlAudio;
class SdlRenderer;
}

// Owns the window and the frame loop of the desktop game.
class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs until the game quits or the frame budget is spent; the exit code.
    int Run();

private:
    bool CheckStartUp();
    std::string ScreenshotProblem() const;
    // The headless renderer, or the size the window will have; the window
    // and its renderer are made after the first frame's update.
    void Open();
    bool OpenWindow();
    // Paints the first frame's sprites and texts on workers, and under the
    // software renderer draws that frame too, before the window exists.
    void BeginDrawing();
    bool OpenRenderer();
    // Opens the window and moves the frame drawn ahead into it.
    bool ShowDrawnAhead();
    bool UseRenderer(std::unique_ptr<engine::SdlRenderer> renderer);
    void InstallServices();
    // SDL's events (which may fork a D-Bus helper) before any worker.
    void StartEvents();
    // The first frame's update and painting on a worker while this thread
    // starts SDL's video system.
    void BuildFirstFrame(float dt);
    // The services and the first scene, once.
    void StartGame();
    // On a worker, started after SDL's events.
    void LoadFontsAhead();
    // Commits what the frames before the first picture wrote, and every frame's from then on.
    void ReleaseHeldCommits();
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void HandleKey(int key);
    engine::Vec2 ToCanvas(int x, int y) const;
    // Draws the frame and shows it if its picture changed; whether it did.
    bool Present(bool last);
    // Waits for what is left of the frame, or, after an unchanged one, for
    // input or the next idle tick.
    void Pace(bool drew, uint64_t frameStart);
    void StartScene();
    void Close();

    DesktopOptions m_opt;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<engine::IRenderer> m_renderer;
    std::shared_ptr<SandboxHost> m_host;
    std::shared_ptr<engine::SdlAudio> m_audio; // opens its device after the first frame
    engine::WorkerThread m_fontLoader;
    std::unique_ptr<engine::PaintAhead> m_paintAhead;    // the first frame's sprites and texts
    std::unique_ptr<engine::SdlRenderer> m_firstDrawing; // draws the first frame before the window exists
    engine::WorkerThread m_drawing;                      // runs it; joined once the window is open
    bool m_started = false;
    bool m_firstPresented = false;
    bool m_drawnAhead = false; // the first frame, drawn while the window opened, is not shown yet
    bool m_fixedSize = false;  // the renderer drew ahead of the window and cannot follow a resize
    bool m_running = true;
    bool m_minimised = false;
    bool m_screenshotFailed = false;
};
