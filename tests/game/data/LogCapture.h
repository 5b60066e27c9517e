/*
 * Swaps its own sink into the engine's log for its lifetime and keeps the warnings and errors for
 * tests to search. The previous sink gets no messages meanwhile and is put back by the destructor,
 * so nested captures must end in reverse order.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the warning and error lines logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        m_previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) lines.emplace_back(msg);
        });
    }
    ~LogCapture() { engine::Log::SetSink(m_previous); }
    // The installed sink points at this object, and a copy would restore the previous sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines that contain every one of the given parts.
    int CountWith(std::initializer_list<std::string_view> parts) const
    {
        // A line counts once however often a part occurs in it; with no parts, every line counts.
        int n = 0;
        for (const std::string& line : lines) {
            bool all = true;
            for (std::string_view p : parts) all = all && line.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }
    std::string All() const
    {
        std::string out;
        for (const std::string& line : lines) out += line + "\n";
        return out;
    }

    std::vector<std::string> lines;

private:
    engine::Log::Sink m_previous;
};
