#pragma once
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
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_items;
};

} // namespace engine
