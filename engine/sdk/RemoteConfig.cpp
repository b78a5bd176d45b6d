/*
 * Moves configuration values through three maps: a fetch fills the fetched one, activation copies
 * it to the active one, and lookups read the active one before the defaults. Cached, throttled,
 * failed and real fetches alike are posted to the main thread and end in complete(). A generation
 * number ties each of these completions to its fetch, and one that is no longer in flight is
 * dropped. The shared State has no lock: the source's callback may run on another thread, so it
 * only posts its result.
 */
#include "engine/sdk/RemoteConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <deque>

#include "engine/clock/Clock.h"
#include "engine/time/MainThread.h"

namespace engine {

struct RemoteConfig::State {
    std::unique_ptr<RemoteConfigSource> source;
    Values defaults;
    Values fetched;
    bool fresh = false;  // fetched since the last activation
    Values active;
    Info info;
    std::optional<DateTime> lastSuccess;
    // Start times of the fetches that count against the hourly limit, oldest first.
    std::deque<DateTime> recentFetches;
    // Grows even across reset(), so a completion left from before a reset cannot match a later
    // fetch. The first fetch gets 2, which keeps 0 free for none.
    std::uint64_t generation = 1;
    std::uint64_t inFlight = 0;  // generation of the fetch in flight, 0 for none
    std::function<void(TaskState)> done;
};

std::optional<RemoteValues> RemoteConfig::ParseValues(const std::string& text) {
    rapidjson::Document d;
    // Parsing stops after the first complete JSON value, so text after the closing brace is no
    // error.
    d.Parse<rapidjson::kParseStopWhenDoneFlag>(text.c_str(), text.size());
    if (d.HasParseError() || !d.IsObject()) return std::nullopt;
    RemoteValues values;
    for (const auto& m : d.GetObject()) {
        const std::string key(m.name.GetString(), m.name.GetStringLength());
        const auto& v = m.value;
        // Whole numbers are tested before other numbers: 5 becomes "5", which LongValue can read,
        // while 2.5 becomes "2.500000". Nulls, arrays and nested objects match no branch and are
        // skipped.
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

// Every value is written as a JSON string, so the number 5 comes back through ParseValues as the
// same text "5".
std::string RemoteConfig::WriteValues(const RemoteValues& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [k, v] : values) {
        w.Key(k.c_str(), static_cast<rapidjson::SizeType>(k.size()));
        w.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
    }
    w.EndObject();
    return buffer.GetString();
}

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
    // The whole text must be consumed: "12" gives 12, but "12px", an empty text or a number too
    // large for 64 bits gives 0.
    return ec == std::errc() && end == last ? v : 0;
}

void RemoteConfig::setSource(std::unique_ptr<RemoteConfigSource> source) {
    State& s = state();
    s.source = std::move(source);
    if (!s.source) return;
    if (auto kept = s.source->Kept()) {
        s.fetched = std::move(*kept);
        // Kept values can be activated before any fetch ends. They leave lastSuccess alone, so
        // they do not count as a recent fetch.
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
    // Fetching the same values again activates them but returns false. The whole map is replaced,
    // so a key absent from the new values falls back to its default.
    const bool changed = s.active != s.fetched;
    s.active = s.fetched;
    return changed;
}

RemoteConfig::Value RemoteConfig::GetValue(const std::string& key) {
    const State& s = state();
    // An active value wins even when it is an empty text; a key found in neither map gives an
    // empty Value, whose LongValue is 0.
    if (auto it = s.active.find(key); it != s.active.end()) return Value(it->second);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return Value(it->second);
    return Value();
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) {
    State& s = state();
    if (s.inFlight) {
        // A newer fetch replaces the one in flight: that one ends canceled.
        auto previous = std::move(s.done);
        s.inFlight = 0;
        // The closure owns the old callback and needs no generation check, since State has already
        // let go of it.
        if (previous) MainThread::post([previous] { previous(TaskState::Canceled); });
    }
    const DateTime now = Clock::now();
    const std::uint64_t generation = ++s.generation;
    s.done = std::move(done);
    s.inFlight = generation;
    s.info.lastFetchStatus = LastFetchStatus::Pending;

    // With an expiry of 3600 and a success 600 seconds ago, the values at hand are delivered
    // again. This comes before the throttle check, so it uses none of the hourly fetches. The
    // values are copied because State may change before the task runs.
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
        // The limit is a sliding hour: after fetches at 10:00, 10:05, 10:10, 10:20 and 10:30, one
        // at 10:40 fails and the end time is 11:00, when the oldest drops out.
        s.info.throttledEndTime = s.recentFetches.front() + TimeSpan::fromHours(1);
        MainThread::post([generation] {
            complete(generation, TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled,
                     {});
        });
        return;
    }
    // Counted before the outcome is known, so a failed fetch uses up its place as well.
    s.recentFetches.push_back(now);
    if (!s.source) {
        MainThread::post([generation] {
            complete(generation, TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, {});
        });
        return;
    }
    // Announced before Fetch, because the source may answer from another thread before Fetch
    // returns.
    MainThread::backgroundStarted();
    s.source->Fetch([generation](std::optional<RemoteValues> values) {
        MainThread::postFinished([generation, values = std::move(values)] {
            if (values)
                complete(generation, TaskState::Completed, LastFetchStatus::Success,
                         FetchFailureReason::Invalid, *values);
            else
                complete(generation, TaskState::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error,
                         {});
        });
    });
}

void RemoteConfig::complete(std::uint64_t generation, TaskState task, LastFetchStatus status,
                            FetchFailureReason reason, const Values& values) {
    State& s = state();
    if (s.inFlight != generation) return;  // canceled or forgotten
    s.inFlight = 0;
    s.info.lastFetchStatus = status;
    s.info.lastFetchFailureReason = reason;
    // A failure leaves the fetched values and their fresh flag as they were, so earlier values can
    // still be activated.
    if (status == LastFetchStatus::Success) {
        const DateTime now = Clock::now();
        s.fetched = values;
        s.fresh = true;
        s.lastSuccess = now;
        s.info.fetchTime = now;
    }
    // The callback is taken out of State before it runs, because it may call FetchAsync, which
    // stores a new one; clearing done afterwards would lose that.
    auto done = std::move(s.done);
    s.done = nullptr;
    if (done) done(task);
}

void RemoteConfig::reset() {
    State& s = state();
    s.source.reset();  // waits for a fetch in flight
    s.defaults.clear();
    s.fetched.clear();
    s.fresh = false;
    s.active.clear();
    s.info = Info{};
    s.lastSuccess.reset();
    s.recentFetches.clear();
    ++s.generation;
    // With nothing in flight, a completion that is already posted finds no match in complete() and
    // returns.
    s.inFlight = 0;
    s.done = nullptr;
}

}  // namespace engine
