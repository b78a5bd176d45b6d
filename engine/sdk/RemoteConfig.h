#pragma once
// Remote-configuration stand-in. The service's values come from a source the platform installs
// (the local one reads a JSON file of the data folder off the game's thread,
// engine/platform/LocalRemoteConfig.h); a fetch completes on the game's thread at a later frame.
// Fetched values wait until they are activated, and the source keeps them for the next run, as a
// real service does. A key with no active value reads as its default. Fetches beyond five an hour
// are throttled.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {

using RemoteValues = std::map<std::string, std::string>;

// Where the values come from. Fetch may answer from another thread, once; nothing (no values)
// means the service could not be reached or answered nonsense.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    virtual void Fetch(std::function<void(std::optional<RemoteValues>)> done) = 0;
    // The values fetched in an earlier run, if the source kept any.
    virtual std::optional<RemoteValues> Kept() = 0;
};

class RemoteConfig {
public:
    enum class TaskState { Canceled, Faulted, Completed };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { Invalid, Throttled, Error };

    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        DateTime throttledEndTime;
        DateTime fetchTime;
    };

    class Value {
    public:
        explicit Value(std::string text = {}) : text_(std::move(text)) {}
        // A text that is no whole number reads as 0.
        std::int64_t LongValue() const;
        const std::string& StringValue() const { return text_; }

    private:
        std::string text_;
    };

    static constexpr int MaxFetchesPerHour = 5;

    // Without a source every fetch fails. The values the source kept become the fetched ones.
    static void setSource(std::unique_ptr<RemoteConfigSource> source);
    // A flat JSON object of numbers, texts and booleans; anything else is no configuration.
    static std::optional<RemoteValues> ParseValues(const std::string& text);
    static std::string WriteValues(const RemoteValues& values);
    static void SetDefaults(const std::map<std::string, std::string>& defaults);
    // Values older than the expiry are fetched again; younger ones are kept and the fetch succeeds.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done);
    // Makes the last fetched values the active ones; false when nothing new was fetched.
    static bool ActivateFetched();
    static const Info& info();
    static Value GetValue(const std::string& key);
    // Waits for a fetch in flight and forgets everything (its completion is dropped).
    static void reset();

private:
    using Values = RemoteValues;
    struct State;
    static State& state();
    static void complete(std::uint64_t generation, TaskState task, LastFetchStatus status,
                         FetchFailureReason reason, const Values& values);
};

}  // namespace engine
