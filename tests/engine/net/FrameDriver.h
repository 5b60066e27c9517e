#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

// Runs engine frames while a test waits on a real socket, and remembers the longest
// frame so a test can show the frame loop never waited on the network.
class FrameDriver {
public:
    using Clock = std::chrono::steady_clock;

    void Frame() {
        const auto start = Clock::now();
        engine::Engine::Get().Tick(1.0f / 60.0f);
        const auto took = Clock::now() - start;
        if (took > m_longest) m_longest = took;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // True once done() holds; false if the deadline passed first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto end = Clock::now() + deadline;
        while (!done()) {
            if (Clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::chrono::milliseconds Longest() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_longest);
    }

private:
    Clock::duration m_longest{};
};
