/*
 * Adds a sink to Log that writes each message as a line of a file and starts a new file once it
 * grows too big. A static pointer holds the one installed sink, and installing again replaces it.
 */
#include "engine/platform/LogFile.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr std::uintmax_t MaxBytes = 1u << 20;
constexpr int Keep = 3;

struct FileSink {
    fs::path file;
    std::ofstream out;
    std::uintmax_t written = 0;
    int sinkId = 0;

    void rotate() {
        out.close();
        std::error_code ec;
        // Goes from the oldest down, .2 to .3 and then .1 to .2, so each name is free before the
        // next file moves into it.
        for (int i = Keep - 1; i >= 1; --i) {
            fs::path from = file.string() + "." + std::to_string(i);
            if (fs::exists(from, ec)) fs::rename(from, file.string() + "." + std::to_string(i + 1), ec);
        }
        if (fs::exists(file, ec)) fs::rename(file, file.string() + ".1", ec);
        out.open(file, std::ios::out | std::ios::trunc);
        written = 0;
    }
};
std::unique_ptr<FileSink>& current() {
    static std::unique_ptr<FileSink> sink;
    return sink;
}
}  // namespace

void LogFile::install(const fs::path& folder) {
    uninstall();
    auto sink = std::make_unique<FileSink>();
    sink->file = folder / "sudsville.log";
    sink->rotate();
    FileSink* raw = sink.get();
    sink->sinkId = Log::addSink([raw](LogLevel level, std::string_view message) {
        if (!raw->out) return;
        raw->out << '[' << logLevelName(level) << "] " << message << '\n';
        raw->out.flush();
        // A flat 12 is added for the prefix and newline, so the count is an estimate.
        raw->written += message.size() + 12;
        if (raw->written > MaxBytes) raw->rotate();
    });
    current() = std::move(sink);
}

void LogFile::uninstall() {
    if (current()) {
        // The callback holds a raw pointer to the sink, so it must leave Log before the sink is
        // freed.
        Log::removeSink(current()->sinkId);
        current().reset();
    }
}

}  // namespace engine
