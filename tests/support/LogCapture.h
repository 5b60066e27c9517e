#pragma once
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace qvtest {

// Keeps the log lines written while it lives, from any thread, instead of printing them, and
// puts the previous sink back when it goes; captures nest. Lines below `keepFrom` are dropped
// quietly, so a capture of errors alone also silences the chatter around them.
class LogCapture {
public:
    explicit LogCapture(engine::LogLevel keepFrom = engine::LogLevel::Debug) {
        m_previous = engine::Log::SetSink([this, keepFrom](engine::LogLevel level, std::string_view line) {
            if (level < keepFrom) return;
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::size_t Count() const {
        std::lock_guard lock(m_mutex);
        return m_lines.size();
    }
    // Kept lines that contain every one of the given parts.
    int CountWith(std::initializer_list<std::string_view> parts) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const std::string& line : m_lines) n += ContainsAll(line, parts);
        return n;
    }
    bool Contains(std::string_view part) const { return CountWith({part}) > 0; }
    // Every kept line, one a line, for a failure message.
    std::string All() const {
        std::lock_guard lock(m_mutex);
        std::string out;
        for (const std::string& line : m_lines) out += line + "\n";
        return out;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    static bool ContainsAll(const std::string& line, std::initializer_list<std::string_view> parts) {
        for (std::string_view p : parts)
            if (line.find(p) == std::string::npos) return false;
        return true;
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    engine::Log::Sink m_previous;
};

} // namespace qvtest
