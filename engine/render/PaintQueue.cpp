#include "engine/render/PaintQueue.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

thread_local bool t_onWorker = false;
thread_local bool t_needsMainThread = false;

} // namespace

bool PaintQueue::OnWorker() { return t_onWorker; }
void PaintQueue::NeedsMainThread() { t_needsMainThread = true; }

PaintQueue::~PaintQueue() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

bool PaintQueue::StartWorker() {
    if (m_worker.joinable()) return true;
    if (m_noThread) return false;
    try {
        m_worker = std::thread([this] { Run(); });
        return true;
    } catch (const std::system_error& e) {
        // Without a thread every frame paints its own sprites, as before.
        Log::Warning(std::string("PaintQueue: no worker thread: ") + e.what());
        m_noThread = true;
        return false;
    }
}

void PaintQueue::Queue(const SpriteJob& job, SpriteRegistry::Painter painter) {
    if (!painter || !StartWorker()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto [it, added] = m_jobs.try_emplace(job.key);
        if (!added) return;
        it->second.job = job;
        it->second.painter = std::move(painter);
        m_order.push_back(job.key);
        ++m_busy;
    }
    m_wake.notify_one();
}

bool PaintQueue::Has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.count(key) != 0;
}

bool PaintQueue::Take(const std::string& key, PixelCanvas& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_jobs.find(key);
    if (it == m_jobs.end() || it->second.stale) return false;
    if (it->second.state == State::Painting) {
        m_done.wait(lock, [&] {
            it = m_jobs.find(key);
            return it == m_jobs.end() || it->second.state != State::Painting;
        });
        if (it == m_jobs.end()) return false;
    }
    const bool painted = it->second.state == State::Done;
    if (it->second.state == State::Queued) --m_busy;
    if (painted) out = std::move(it->second.canvas);
    m_jobs.erase(it);
    if (m_busy == 0) m_done.notify_all();
    return painted;
}

void PaintQueue::Drop(std::string_view prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        Job& j = it->second;
        if (!std::string_view(j.job.sprite).starts_with(prefix)) {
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

void PaintQueue::PaintNext(std::unique_lock<std::mutex>& lock) {
    const std::string key = std::move(m_order.front());
    m_order.pop_front();
    auto it = m_jobs.find(key);
    if (it == m_jobs.end() || it->second.state != State::Queued) return; // taken or dropped meanwhile
    it->second.state = State::Painting;
    const SpriteJob job = it->second.job;
    const SpriteRegistry::Painter painter = std::move(it->second.painter);
    lock.unlock();
    t_needsMainThread = false;
    PixelCanvas canvas = job.Paint(painter);
    const bool mainThread = t_needsMainThread;
    lock.lock();
    // Only Take and Drop remove jobs, and neither removes one being painted.
    it = m_jobs.find(key);
    --m_busy;
    if (it->second.stale) {
        m_jobs.erase(it);
    } else {
        it->second.state = mainThread ? State::MainThread : State::Done;
        it->second.canvas = std::move(canvas);
    }
    m_done.notify_all();
}

} // namespace engine
