#pragma once
#include <chrono>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"

// Runs engine frames while a test waits on a real socket, and remembers the longest
// frame so a test can show the frame loop never waited on the network.
class FrameDriver {
public:
    using Clock = std::chrono::steady_clock;

    // Each frame advances the game's clock by `frameSeconds`.
    explicit FrameDriver(float frameSeconds = 1.0f / 60.0f) : m_frameSeconds(frameSeconds) {}

    void Frame() {
        const auto start = Clock::now();
        engine::Engine::Get().Tick(m_frameSeconds);
        const auto took = Clock::now() - start;
        if (took > m_longest) m_longest = took;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // True once done() holds; false if the deadline passed first. Between frames it waits for
    // the worker to post a reply, at most a slice, so conditions no post announces are seen too.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto end = Clock::now() + deadline;
        while (!done()) {
            if (Clock::now() > end) return false;
            Frame();
            if (!done()) engine::MainThreadQueue::Get().WaitForWork(kSlice);
        }
        return true;
    }

    std::chrono::milliseconds Longest() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_longest);
    }

private:
    static constexpr std::chrono::milliseconds kSlice{20};
    float m_frameSeconds;
    Clock::duration m_longest{};
};
