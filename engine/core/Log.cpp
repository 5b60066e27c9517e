/*
 * Filters messages by minimum level and passes them to one replaceable sink, with a mutex guarding
 * both settings.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
LogLevel g_min = LogLevel::Debug;

void StderrSink(LogLevel level, std::string_view msg) {
    static const char* const kTags[] = {"D", "I", "W", "E"};
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(msg.size()), msg.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}
} // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    std::lock_guard lock(g_mutex);
    if (level < g_min) return;
    // Runs with the mutex held, so a sink must not call Log itself.
    CurrentSink()(level, msg);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink old = CurrentSink();
    // An empty sink restores the stderr default.
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return old;
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_min = level;
}

} // namespace engine
