#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

// Sprites painted on a worker thread ahead of the frame that first shows
// them (a panel just opened). Each job carries a copy of its painter, so the
// worker never reads the registry; a painter that sets text is left to the
// frame, since the font library serves one thread. The frame takes what is
// ready, waits only for a sprite being painted, and paints itself what the
// worker has not started.
class PaintQueue {
public:
    PaintQueue() = default;
    ~PaintQueue();
    PaintQueue(const PaintQueue&) = delete;
    PaintQueue& operator=(const PaintQueue&) = delete;

    // Once per key; nothing without a worker thread.
    void Queue(const SpriteJob& job, SpriteRegistry::Painter painter);
    bool Has(const std::string& key) const;
    // Moves the canvas painted for `key` out, waiting while it is being
    // painted. False when there is none: not queued, not started yet (it
    // leaves the queue), set text, or its sprite changed meanwhile.
    bool Take(const std::string& key, PixelCanvas& out);
    // Sprites whose name starts with `prefix` changed ("" is all).
    void Drop(std::string_view prefix);
    // True when every queued job is done within `timeout`.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // On the worker thread: painting code that must stay on the main thread
    // checks this and calls NeedsMainThread() instead.
    static bool OnWorker();
    static void NeedsMainThread();

private:
    enum class State { Queued, Painting, Done, MainThread };
    struct Job {
        SpriteJob job;
        SpriteRegistry::Painter painter;
        State state = State::Queued;
        bool stale = false; // its sprite changed while it was being painted
        PixelCanvas canvas;
    };
    bool StartWorker();
    void Run();
    void PaintNext(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::unordered_map<std::string, Job> m_jobs;
    std::deque<std::string> m_order; // keys in queue order (taken or dropped ones are skipped)
    size_t m_busy = 0;               // jobs queued or being painted
    std::thread m_worker;
    bool m_stop = false, m_noThread = false;
};

} // namespace engine
