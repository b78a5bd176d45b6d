/*
 * Passes events to the installed sink, formats an event as JSON text and answers the start-up
 * check. logEvent() and toJson() do not call each other: a sink that writes text asks for the JSON
 * itself. The sink and the forced status are shared by the whole process, and the check reads
 * both.
 */
#include "engine/sdk/Analytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/clock/Clock.h"
#include "engine/time/MainThread.h"

namespace engine {

// The time is the moment of this call, not of logEvent(), so a sink that formats late stamps a
// late time. Lengths are passed with the text, so a string holding a zero byte is not cut short.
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

// Without a sink the event is dropped silently; the start-up check is not consulted here.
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
    // A forced status wins even over a missing sink, and the null test must come before
    // available() is asked.
    if (forced_)
        status = *forced_;
    else if (!service_)
        status = DependencyStatus::UnavailableMissing;
    else if (!service_->available())
        status = DependencyStatus::UnavailableOther;
    // The status is settled now: a sink installed before the callback runs does not change the
    // answer.
    MainThread::post([done = std::move(done), status] { done(status); });
}

}  // namespace engine
