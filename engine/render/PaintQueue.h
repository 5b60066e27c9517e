#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextJob.h"
#include "engine/render/TextRasterizer.h"
#include "engine/sched/WorkerThread.h"

namespace engine {

// Sprites painted and texts set on worker threads ahead of the frame that
// first shows them (a panel just opened). Each sprite job carries a copy of
// its painter, so a worker never reads the registry; a painter that sets
// text is left to the frame. Texts are set under the font lock, one at a
// time, beside the sprites. The frame takes what is ready, waits only for
// what is being painted, and paints itself what no worker has started.
class PaintQueue {
public:
    PaintQueue() = default;
    ~PaintQueue();
    PaintQueue(const PaintQueue&) = delete;
    PaintQueue& operator=(const PaintQueue&) = delete;

    // Once per key; false (nothing queued) without a worker thread or for a
    // key already queued.
    bool Queue(const SpriteJob& job, SpriteRegistry::Painter painter);
    bool Queue(const TextJob& job);
    bool Has(const std::string& key) const;
    // Moves the canvas painted for `key` out, waiting while it is being
    // painted. False when there is none: not queued, not started yet (it
    // leaves the queue), set text, or its sprite changed meanwhile.
    bool Take(const std::string& key, PixelCanvas& out);
    bool TakeText(const std::string& key, TextBitmap& out);
    // Whether any of these keys is still waiting for a worker or being painted.
    bool Pending(const std::vector<std::string>& keys) const;
    // Sprites whose name starts with `prefix` changed ("" is all).
    void Drop(std::string_view prefix);
    // True when every queued job is done within `timeout`.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // On a worker thread: painting code that must stay on the main thread
    // checks this and calls NeedsMainThread() instead.
    static bool OnWorker();
    static void NeedsMainThread();

    // Workers started for the first job: a few, leaving a core to the frame.
    static int WorkerCount();

private:
    enum class State { Queued, Painting, Done, MainThread };
    struct Job {
        bool text = false;
        SpriteJob sprite;
        SpriteRegistry::Painter painter;
        TextJob textJob;
        State state = State::Queued;
        bool stale = false; // its sprite changed while it was being painted
        PixelCanvas canvas;
        TextBitmap bitmap;
    };
    bool StartWorkers();
    bool Add(const std::string& key, Job job);
    // The job for `key` once no worker paints it, or end() when it has none to give.
    std::unordered_map<std::string, Job>::iterator Ready(std::unique_lock<std::mutex>& lock, const std::string& key);
    void Finish(std::unordered_map<std::string, Job>::iterator it);
    void Run();
    void PaintNext(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::unordered_map<std::string, Job> m_jobs;
    std::deque<std::string> m_order; // keys in queue order (taken or dropped ones are skipped)
    size_t m_busy = 0;               // jobs queued or being painted
    std::vector<WorkerThread> m_workers;
    bool m_stop = false, m_noThread = false;
};

} // namespace engine
