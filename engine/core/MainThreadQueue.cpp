/*
 * Callbacks gather under a mutex from posting threads and run, in posting order, on whichever
 * thread calls Drain.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Get() {
    static MainThreadQueue q;
    return q;
}

void MainThreadQueue::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(fn));
    }
    m_posted.notify_all();
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole list and unlocking before any callback runs lets a callback call Post
        // without deadlocking on the non-recursive mutex.
        batch.swap(m_items);
    }
    for (auto& fn : batch) fn();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_items.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [this] { return !m_items.empty(); });
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(m_mutex);
    m_items.clear();
}

} // namespace engine
