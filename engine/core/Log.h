#pragma once
// The game's debug log. Messages go to every installed sink: stderr by default; the platform adds
// the rotated log file in the data folder; tests add a capture.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// Off is above every message: as the stderr level it keeps stderr quiet (tools that run the game
// many times over, like the fuzz targets).
enum class LogLevel { Debug, Info, Warning, Error, Off };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view message);
    static int addSink(Sink sink);
    static void removeSink(int id);
    // Below this level nothing is written to stderr (sinks still see everything); Info at start.
    static void setStderrLevel(LogLevel level);

    template <typename... A>
    static void info(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void warning(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void error(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void debug(fmt::format_string<A...> f, A&&... a) {
        write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
};

const char* logLevelName(LogLevel level);

}  // namespace engine
