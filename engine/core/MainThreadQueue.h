#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread (HTTP replies, host messages) and run on the
// main thread at the start of the next frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Get();

    void Post(std::function<void()> fn);
    // Runs everything posted so far; work posted while draining waits for the next call.
    void Drain();
    size_t Pending() const;
    // Blocks until something is waiting to run or `timeout` has passed; true when something is.
    // For a loop that has no frame to draw until another thread posts (tests, a headless wait).
    bool WaitForWork(std::chrono::milliseconds timeout) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_posted;
    std::vector<std::function<void()>> m_items;
};

} // namespace engine
