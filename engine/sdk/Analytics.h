#pragma once
// Analytics stand-in: events with integer or text parameters. The game's sink writes each event as
// one JSON object a line (analytics.jsonl in the data folder, with the local time) off the game's
// thread (engine/platform/AnalyticsFile.h), so no frame waits on the disk. Before the game may
// log, the service's start-up check must pass: it fails when the sink cannot write. A real service
// implements the same interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // Whether events can be recorded at all (the start-up check asks).
    virtual bool available() const { return true; }
    // Waits until everything logged so far is recorded.
    virtual void flush() {}
};

// Keeps events in memory only (tests, headless runs without a data folder).
class MemoryAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<Event> events;
};

class Analytics {
public:
    // The outcome of the start-up check; only Available lets events through.
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther
    };
    static const char* StatusName(DependencyStatus status);

    static void install(std::shared_ptr<AnalyticsService> service) { service_ = std::move(service); }
    static AnalyticsService* service() { return service_.get(); }
    static void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    // One JSON object for an event, as the file holds it (with the local time of the clock).
    static std::string toJson(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // The start-up check, answered on the game's thread at the next frame: Available when a sink
    // is installed that can record, UnavailableMissing without one, UnavailableOther when it
    // cannot write; a status forced for tests wins.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void forceDependencyStatus(std::optional<DependencyStatus> status) { forced_ = status; }
    static void reset() { forced_.reset(); }

private:
    static inline std::shared_ptr<AnalyticsService> service_;
    static inline std::optional<DependencyStatus> forced_;
};

}  // namespace engine
