/*
 * Reroutes the engine log into memory while an object lives, so a test can check what was
 * reported. The constructor swaps in a sink that stores messages, the queries read the stored
 * copies, and the destructor puts the earlier sink back.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects log lines for the life of a test instead of printing them.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay at one address; that is why copying is
        // deleted.
        m_previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level == engine::LogLevel::Error) m_errors.emplace_back(msg);
            m_all.emplace_back(msg);
        });
    }
    ~LogCapture() { engine::Log::SetSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return m_errors; }
    bool AnyErrorContains(std::string_view part) const {
        for (const auto& e : m_errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

private:
    engine::Log::Sink m_previous;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_all;
};
