#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One place every diagnostic line goes through, so tests can capture them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    // Replaces the sink (default: stderr); returns the previous one.
    static Sink SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
};

} // namespace engine
