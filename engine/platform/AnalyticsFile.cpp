/*
 * Hands event lines from the game's thread to one writer thread, which appends them to the file in
 * batches. The mutex guards the queue, both counters and the stop flag; wake_ tells the writer of
 * work, and writtenSignal_ tells flush of progress. Builds without threads write directly in
 * logEvent.
 */
#include "engine/platform/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/time/Threads.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::app), open_(static_cast<bool>(out_)) {
    if (!open_) Log::warning("analytics cannot write to {}", file_.string());
#if SUDS_HAVE_THREADS
    thread_ = std::thread([this] { run(); });
#endif
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
#if SUDS_HAVE_THREADS
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
#else
    if (open_) out_.flush();
#endif
}

void JsonLinesAnalytics::logEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    // The text is made on the game's thread (it reads the clock); only the write is handed over.
    std::string line = Analytics::toJson(name, parameters);
#if !SUDS_HAVE_THREADS
    if (open_) out_ << line << '\n';
    return;
#endif
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(line));
        ++linesHanded_;
    }
    wake_.notify_one();
}

void JsonLinesAnalytics::flush() {
#if !SUDS_HAVE_THREADS
    if (open_) out_.flush();
    return;
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    // Covers the lines handed over so far: with 5 handed and 3 written, it waits for 5, even if
    // more arrive meanwhile.
    const std::uint64_t target = linesHanded_;
    writtenSignal_.wait(lock, [&] { return linesWritten_ >= target; });
}

void JsonLinesAnalytics::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        std::vector<std::string> batch;
        // Taking the whole queue at once lets the file be written without the lock.
        batch.swap(queued_);
        const bool last = stopping_;
        lock.unlock();
        writeLines(batch);
        lock.lock();
        // Counted even when the file did not open and nothing was written, or flush would wait
        // forever.
        linesWritten_ += batch.size();
        writtenSignal_.notify_all();
        if (last && queued_.empty()) return;
    }
}

void JsonLinesAnalytics::writeLines(const std::vector<std::string>& lines) {
    if (!open_ || lines.empty()) return;
    for (const auto& line : lines) out_ << line << '\n';
    out_.flush();
}

}  // namespace engine
