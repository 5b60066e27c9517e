/*
 * Paints sprites and sets texts on background threads, one job per key. Add stores the job in
 * m_jobs and its key in m_order; a worker picks the oldest key, marks the job Painting, works
 * without the lock and records it as Done or MainThread. Take and TakeText remove a job and hand
 * over its result if it is Done. m_mutex guards the jobs, the order and m_busy, which counts the
 * jobs Queued or Painting. m_wake rouses workers, m_done those waiting on them.
 */
#include "engine/render/PaintQueue.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

thread_local bool t_onWorker = false;
// Kept per thread, so a call made while painting marks only the job that this worker has in hand.
thread_local bool t_needsMainThread = false;

} // namespace

bool PaintQueue::OnWorker() { return t_onWorker; }
void PaintQueue::NeedsMainThread() { t_needsMainThread = true; }

int PaintQueue::WorkerCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Leaves a core free where it can: 2 cores give 1 worker, 4 or more give 3.
    // hardware_concurrency() may return 0 when the count is unknown, which gives 1.
    return std::clamp(cores - 1, 1, 3);
}

PaintQueue::~PaintQueue() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so a worker about to sleep cannot miss it. A job in hand is
        // finished; queued ones are left unpainted.
        m_stop = true;
    }
    m_wake.notify_all();
    for (WorkerThread& t : m_workers)
        if (t.Joinable()) t.Join();
}

bool PaintQueue::StartWorkers() {
    if (!m_workers.empty()) return true;
    if (m_noThread) return false;
    try {
        // Workers started before an exception stay in m_workers and serve the queue.
        for (int i = 0; i < WorkerCount(); ++i) m_workers.emplace_back([this] { Run(); });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("PaintQueue: fewer worker threads: ") + e.what());
    }
    // Without a thread every frame paints its own sprites, as before.
    m_noThread = m_workers.empty();
    return !m_noThread;
}

bool PaintQueue::Add(const std::string& key, Job job) {
    if (!StartWorkers()) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto [it, added] = m_jobs.try_emplace(key, std::move(job));
        // A key is refused while its job exists in whatever state, including a stale one until its
        // worker erases it.
        if (!added) return false;
        m_order.push_back(key);
        ++m_busy;
    }
    m_wake.notify_one();
    return true;
}

bool PaintQueue::Queue(const SpriteJob& job, SpriteRegistry::Painter painter) {
    if (!painter) return false;
    Job j;
    j.sprite = job;
    j.painter = std::move(painter);
    return Add(job.key, std::move(j));
}

bool PaintQueue::Queue(const TextJob& job) {
    Job j;
    j.text = true;
    j.textJob = job;
    return Add(job.key, std::move(j));
}

bool PaintQueue::Has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.count(key) != 0;
}

bool PaintQueue::Pending(const std::vector<std::string>& keys) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Done and MainThread jobs do not count, as the workers are finished with them.
    return std::any_of(keys.begin(), keys.end(), [this](const std::string& key) {
        const auto it = m_jobs.find(key);
        return it != m_jobs.end() && !it->second.stale &&
               (it->second.state == State::Queued || it->second.state == State::Painting);
    });
}

std::unordered_map<std::string, PaintQueue::Job>::iterator PaintQueue::Ready(std::unique_lock<std::mutex>& lock,
                                                                              const std::string& key) {
    auto it = m_jobs.find(key);
    if (it == m_jobs.end() || it->second.stale) return m_jobs.end();
    if (it->second.state == State::Painting) {
        // The wait releases the lock and the map may change, so the key is looked up afresh each
        // time. If Drop marks the job stale meanwhile, the worker erases it and the result is
        // end(). A Queued job is returned without waiting.
        m_done.wait(lock, [&] {
            it = m_jobs.find(key);
            return it == m_jobs.end() || it->second.state != State::Painting;
        });
    }
    return it;
}

void PaintQueue::Finish(std::unordered_map<std::string, Job>::iterator it) {
    // The key of a queued job stays in m_order; PaintNext skips it when its turn comes.
    if (it->second.state == State::Queued) --m_busy;
    m_jobs.erase(it);
    if (m_busy == 0) m_done.notify_all();
}

bool PaintQueue::Take(const std::string& key, PixelCanvas& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto it = Ready(lock, key);
    if (it == m_jobs.end() || it->second.text) return false;
    // A Queued or MainThread job yields false but is removed all the same, so the caller can paint
    // it without a worker starting on it too.
    const bool painted = it->second.state == State::Done;
    if (painted) out = std::move(it->second.canvas);
    Finish(it);
    return painted;
}

bool PaintQueue::TakeText(const std::string& key, TextBitmap& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto it = Ready(lock, key);
    if (it == m_jobs.end() || !it->second.text) return false;
    const bool set = it->second.state == State::Done;
    if (set) out = std::move(it->second.bitmap);
    Finish(it);
    return set;
}

void PaintQueue::Drop(std::string_view prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        Job& j = it->second;
        // The prefix is matched against the sprite's name, not the job's key; an empty prefix
        // matches every sprite job.
        if (j.text || !std::string_view(j.sprite.sprite).starts_with(prefix)) {
            ++it;
        } else if (j.state == State::Painting) {
            j.stale = true; // the worker lets it go when done
            ++it;
        } else {
            if (j.state == State::Queued) --m_busy;
            it = m_jobs.erase(it);
        }
    }
    if (m_busy == 0) m_done.notify_all();
}

bool PaintQueue::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Stale jobs count as busy until their painting ends; finished results not yet taken do not.
    return m_done.wait_for(lock, timeout, [this] { return m_busy == 0; });
}

void PaintQueue::Run() {
    t_onWorker = true;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stop || !m_order.empty(); });
        if (m_stop) return;
        PaintNext(lock);
    }
}

// Entered and left with the lock held, but released while painting.
void PaintQueue::PaintNext(std::unique_lock<std::mutex>& lock) {
    const std::string key = std::move(m_order.front());
    m_order.pop_front();
    auto it = m_jobs.find(key);
    if (it == m_jobs.end() || it->second.state != State::Queued) return; // taken or dropped meanwhile
    it->second.state = State::Painting;
    // Copies, painted without the lock.
    Job job;
    job.text = it->second.text;
    job.sprite = it->second.sprite;
    // The painter can be moved out because a job is painted once. The sprite is copied, since Drop
    // may read its name in the map meanwhile.
    job.painter = std::move(it->second.painter);
    job.textJob = it->second.textJob;
    lock.unlock();
    // The flag outlives a job on this thread, so an earlier job's mark has to be cleared.
    t_needsMainThread = false;
    PixelCanvas canvas;
    TextBitmap bitmap;
    if (job.text) {
        bitmap = job.textJob.Set();
    } else {
        canvas = job.sprite.Paint(job.painter);
    }
    const bool mainThread = t_needsMainThread;
    // Jobs added while the lock was released may have rehashed the map and invalidated the
    // iterator, so the key is looked up again.
    lock.lock();
    // Only Take and Drop remove jobs, and neither removes one being painted.
    it = m_jobs.find(key);
    --m_busy;
    if (it->second.stale) {
        m_jobs.erase(it);
    } else {
        it->second.state = mainThread ? State::MainThread : State::Done;
        it->second.canvas = std::move(canvas);
        it->second.bitmap = std::move(bitmap);
    }
    // Takers of different keys and WaitIdle share m_done, so all are woken and each checks its own
    // condition.
    m_done.notify_all();
}

} // namespace engine
