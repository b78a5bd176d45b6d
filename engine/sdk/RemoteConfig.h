#pragma once
// Remote-configuration stand-in. The service's values are a JSON object in a local file (numbers
// and texts by key; remote_config.json in the data folder); a fetch reads it on a thread of its
// own and completes on the game's thread at a later frame. Fetched values wait until they are
// activated, and are kept for the next run in a cache file, as a real service keeps them. A key
// with no active value reads as its default. Fetches beyond five an hour are throttled.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {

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

    // The file of the service's values and the file where fetched values are kept between runs.
    static void setSource(const std::filesystem::path& remoteFile, const std::filesystem::path& cacheFile);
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
    using Values = std::map<std::string, std::string>;
    struct State;
    static State& state();
    static void complete(std::uint64_t generation, TaskState task, LastFetchStatus status,
                         FetchFailureReason reason, const Values& values);
};

}  // namespace engine
