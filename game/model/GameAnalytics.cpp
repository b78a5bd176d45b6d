/*
 * Filters events, converts their parameters and passes them on to the engine's analytics, with an
 * optional copy in the log.
 */
#include "game/model/GameAnalytics.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "game/services/AdDemoIOS.h"

void GameAnalytics::AnalyticsLogEvent(const std::string& eventName,
                                      const std::vector<TempParameter>& parameters, bool checkvideoing) {
    // The video test comes first, so an event dropped for that reason leaves no log line.
    if (checkvideoing && AdDemoIOS::Videoing()) return;
    if (!isAnalyticsAva) {
        engine::Log::debug("analytics is not available; {} dropped", eventName);
        return;
    }
    std::vector<engine::AnalyticsParameter> converted;
    std::string debugText;
    for (const auto& p : parameters) {
        // Whole numbers are sent as 64-bit integers and everything else as text.
        if (p.intvalue)
            converted.push_back({p.name, static_cast<std::int64_t>(p.valueInt)});
        else
            converted.push_back({p.name, p.value});
        debugText += p.name + ":" + p.value + "\n";
    }
    engine::Analytics::logEvent(eventName, converted);
    if (logAnalytics) engine::Log::info("analytics event {}\n{}", eventName, debugText);
}

void GameAnalytics::ResetStatics() {
    levelSessonid.clear();
    // Events are dropped again after this until the flag is set anew.
    isAnalyticsAva = false;
    logAnalytics = false;
}
