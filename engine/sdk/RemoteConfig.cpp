#include "engine/sdk/RemoteConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/time/MainThread.h"
#include "engine/time/Threads.h"

namespace engine {
namespace fs = std::filesystem;

struct RemoteConfig::State {
    fs::path remoteFile;
    fs::path cacheFile;
    Values defaults;
    Values fetched;
    bool fresh = false;  // fetched since the last activation
    Values active;
    Info info;
    std::optional<DateTime> lastSuccess;
    std::deque<DateTime> recentFetches;
    std::uint64_t generation = 1;
    std::uint64_t inFlight = 0;  // generation of the fetch in flight, 0 for none
    std::function<void(TaskState)> done;
    std::thread worker;
};

namespace {

constexpr int MaxFileBytes = 64 * 1024;

// A flat JSON object of numbers, texts and booleans; anything else is not a configuration.
std::optional<std::map<std::string, std::string>> parseValues(const std::string& text) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseStopWhenDoneFlag>(text.c_str(), text.size());
    if (d.HasParseError() || !d.IsObject()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& m : d.GetObject()) {
        const std::string key(m.name.GetString(), m.name.GetStringLength());
        const auto& v = m.value;
        if (v.IsString())
            values[key] = std::string(v.GetString(), v.GetStringLength());
        else if (v.IsInt64())
            values[key] = std::to_string(v.GetInt64());
        else if (v.IsBool())
            values[key] = v.GetBool() ? "true" : "false";
        else if (v.IsNumber())
            values[key] = std::to_string(v.GetDouble());
    }
    return values;
}

std::optional<std::string> readSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.resize(MaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxFileBytes) return std::nullopt;
    return text;
}

void writeValues(const fs::path& file, const std::map<std::string, std::string>& values) {
    if (file.empty()) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [k, v] : values) {
        w.Key(k.c_str(), static_cast<rapidjson::SizeType>(k.size()));
        w.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
    }
    w.EndObject();
    const fs::path temp = file.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << buffer.GetString();
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
}

}  // namespace

RemoteConfig::State& RemoteConfig::state() {
    static State s;
    return s;
}

const RemoteConfig::Info& RemoteConfig::info() {
    return state().info;
}

std::int64_t RemoteConfig::Value::LongValue() const {
    std::int64_t v = 0;
    const char* first = text_.data();
    const char* last = first + text_.size();
    auto [end, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && end == last ? v : 0;
}

void RemoteConfig::setSource(const fs::path& remoteFile, const fs::path& cacheFile) {
    State& s = state();
    s.remoteFile = remoteFile;
    s.cacheFile = cacheFile;
    if (auto text = readSmallFile(cacheFile))
        if (auto values = parseValues(*text)) {
            s.fetched = std::move(*values);
            s.fresh = true;
        }
}

void RemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
    state().defaults = defaults;
}

bool RemoteConfig::ActivateFetched() {
    State& s = state();
    if (!s.fresh) return false;
    s.fresh = false;
    const bool changed = s.active != s.fetched;
    s.active = s.fetched;
    return changed;
}

RemoteConfig::Value RemoteConfig::GetValue(const std::string& key) {
    const State& s = state();
    if (auto it = s.active.find(key); it != s.active.end()) return Value(it->second);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return Value(it->second);
    return Value();
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) {
    State& s = state();
    if (s.worker.joinable()) s.worker.join();
    if (s.inFlight) {
        // A newer fetch replaces the one in flight: that one ends canceled.
        auto previous = std::move(s.done);
        s.inFlight = 0;
        if (previous) MainThread::post([previous] { previous(TaskState::Canceled); });
    }
    const DateTime now = Clock::now();
    const std::uint64_t generation = ++s.generation;
    s.done = std::move(done);
    s.inFlight = generation;
    s.info.lastFetchStatus = LastFetchStatus::Pending;

    if (s.lastSuccess && (now - *s.lastSuccess).totalSeconds() < cacheExpirationSeconds) {
        MainThread::post([generation, values = s.fetched] {
            complete(generation, TaskState::Completed, LastFetchStatus::Success, FetchFailureReason::Invalid,
                     values);
        });
        return;
    }
    while (!s.recentFetches.empty() && (now - s.recentFetches.front()).totalSeconds() >= 3600.0)
        s.recentFetches.pop_front();
    if (static_cast<int>(s.recentFetches.size()) >= MaxFetchesPerHour) {
        s.info.throttledEndTime = s.recentFetches.front() + TimeSpan::fromHours(1);
        MainThread::post([generation] {
            complete(generation, TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled,
                     {});
        });
        return;
    }
    s.recentFetches.push_back(now);
    MainThread::backgroundStarted();
    auto fetch = [generation, remote = s.remoteFile, cache = s.cacheFile] {
        auto text = remote.empty() ? std::nullopt : readSmallFile(remote);
        auto values = text ? parseValues(*text) : std::nullopt;
        if (!values) {
            MainThread::postFinished([generation] {
                complete(generation, TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error,
                         {});
            });
            return;
        }
        writeValues(cache, *values);
        MainThread::postFinished([generation, values = std::move(*values)] {
            complete(generation, TaskState::Completed, LastFetchStatus::Success, FetchFailureReason::Invalid,
                     values);
        });
    };
#if SUDS_HAVE_THREADS
    s.worker = std::thread(std::move(fetch));
#else
    fetch();  // it still completes at a later frame
#endif
}

void RemoteConfig::complete(std::uint64_t generation, TaskState task, LastFetchStatus status,
                            FetchFailureReason reason, const Values& values) {
    State& s = state();
    if (s.inFlight != generation) return;  // canceled or forgotten
    s.inFlight = 0;
    s.info.lastFetchStatus = status;
    s.info.lastFetchFailureReason = reason;
    if (status == LastFetchStatus::Success) {
        const DateTime now = Clock::now();
        s.fetched = values;
        s.fresh = true;
        s.lastSuccess = now;
        s.info.fetchTime = now;
    }
    auto done = std::move(s.done);
    s.done = nullptr;
    if (done) done(task);
}

void RemoteConfig::reset() {
    State& s = state();
    if (s.worker.joinable()) s.worker.join();
    s.remoteFile.clear();
    s.cacheFile.clear();
    s.defaults.clear();
    s.fetched.clear();
    s.fresh = false;
    s.active.clear();
    s.info = Info{};
    s.lastSuccess.reset();
    s.recentFetches.clear();
    ++s.generation;
    s.inFlight = 0;
    s.done = nullptr;
}

}  // namespace engine
