#pragma once
// Analytics stand-in: events with integer or text parameters, written as JSON lines to a file in
// the data folder (analytics.jsonl) with the local time. A real service implements the same
// interface later.
#include <cstdint>
#include <filesystem>
#include <memory>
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
};

// Appends each event to a file; keeps the last events in memory for tests and the report.
class JsonLinesAnalytics : public AnalyticsService {
public:
    explicit JsonLinesAnalytics(std::filesystem::path file);
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::filesystem::path file_;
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
    static void install(std::shared_ptr<AnalyticsService> service) { service_ = std::move(service); }
    static AnalyticsService* service() { return service_.get(); }
    static void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    // One JSON object for an event, as the file holds it.
    static std::string toJson(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

private:
    static inline std::shared_ptr<AnalyticsService> service_;
};

}  // namespace engine
