#pragma once
// The analytics sink of this machine: each event as one JSON object a line in a file of the data
// folder, appended by a thread of its own, so no frame waits on the disk (where the build has no
// threads the lines are written on the game's thread, into the page's in-memory files).
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/Analytics.h"

namespace engine {

// Appends each event to a file, written by its own thread; the destructor writes what is left.
class JsonLinesAnalytics : public AnalyticsService {
public:
    explicit JsonLinesAnalytics(std::filesystem::path file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    bool available() const override { return open_; }
    void flush() override;

private:
    void run();
    void writeLines(const std::vector<std::string>& lines);

    std::filesystem::path file_;
    std::ofstream out_;
    bool open_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable writtenSignal_;
    std::vector<std::string> queued_;
    std::uint64_t linesHanded_ = 0;
    std::uint64_t linesWritten_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
