#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Takes whole-file atomic writes off the main thread: one background writer
// performs them one at a time in the order they were submitted, so files that
// are changed together reach the disk in the same order as when written in
// place. A write of a file whose newer content arrives while it still waits
// at the end of the queue is replaced by the newer one. The queue is emptied
// at pause, quit, engine reset and when the process leaves; a failed write is
// logged. A kill loses only the writes still waiting, never a file's wholeness.
class RecordWriter final : public IFrameSystem {
public:
    static RecordWriter& Get();

    void Submit(std::filesystem::path path, std::vector<uint8_t> bytes);
    // Returns once every write submitted so far is on disk (or has failed).
    void Wait();
    // How many writes have failed since the process started. A caller that must know whether
    // its own writes landed compares it before they are submitted and after Wait(); a failure
    // of someone else's write in between reads as one of its own, which errs on the safe side.
    uint64_t Failures() const { return m_failures.load(std::memory_order_acquire); }

    void Flush() override { Wait(); }
    void Reset() override { Wait(); }

    ~RecordWriter() override;

private:
    RecordWriter();
    struct Job {
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
    };
    void Drain();

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    // Between a job's removal from the queue and the end of its write.
    bool m_running = false;
    std::atomic<uint64_t> m_failures{0};
};

} // namespace engine
