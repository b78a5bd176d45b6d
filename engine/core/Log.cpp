/*
 * Writes log messages to stderr and to the installed sinks. The sinks, the id counter and the
 * stderr level sit in one LogState, and the functions that touch it take its mutex first.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;  // the store's writer thread logs too
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
};
LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    // Held while the sinks run, so a sink must not call Log itself: std::mutex is not recursive.
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                     message.data());
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removeSink.
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::setStderrLevel(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

}  // namespace engine
