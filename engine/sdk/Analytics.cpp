#include "engine/sdk/Analytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/time/MainThread.h"
#include "engine/time/Threads.h"

namespace engine {

std::string Analytics::toJson(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("event");
    w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    const std::string time = Clock::now().toDateTimeText();
    w.Key("time");
    w.String(time.c_str(), static_cast<rapidjson::SizeType>(time.size()));
    w.Key("params");
    w.StartObject();
    for (const auto& p : parameters) {
        w.Key(p.name.c_str(), static_cast<rapidjson::SizeType>(p.name.size()));
        if (const auto* i = std::get_if<std::int64_t>(&p.value))
            w.Int64(*i);
        else {
            const auto& s = std::get<std::string>(p.value);
            w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    w.EndObject();
    w.EndObject();
    return buffer.GetString();
}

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
    const std::uint64_t target = linesHanded_;
    writtenSignal_.wait(lock, [&] { return linesWritten_ >= target; });
}

void JsonLinesAnalytics::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        std::vector<std::string> batch;
        batch.swap(queued_);
        const bool last = stopping_;
        lock.unlock();
        writeLines(batch);
        lock.lock();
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

void Analytics::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (service_) service_->logEvent(name, parameters);
}

const char* Analytics::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = DependencyStatus::Available;
    if (forced_)
        status = *forced_;
    else if (!service_)
        status = DependencyStatus::UnavailableMissing;
    else if (!service_->available())
        status = DependencyStatus::UnavailableOther;
    MainThread::post([done = std::move(done), status] { done(status); });
}

}  // namespace engine
