#pragma once
// The game's single analytics entry. Every event goes through AnalyticsLogEvent, which drops it
// while a rewarded video plays when the caller asks so, and drops everything until analytics has
// passed its start-up check (isAnalyticsAva). GameController carries these under its own name:
// GameController::AnalyticsLogEvent, isAnalyticsAva, logAnalytics, levelSessonid.
#include <string>
#include <vector>

#include "game/framework/TempParameter.h"

class GameAnalytics {
public:
    // The current level's analytics identifier, a GUID text (the build setting until the first).
    static inline std::string levelSessonid;
    static inline bool isAnalyticsAva = false;
    // Echo of every logged event to the debug log (a developer control switches it on).
    static inline bool logAnalytics = false;

    static void AnalyticsLogEvent(const std::string& eventName, const std::vector<TempParameter>& parameters,
                                  bool checkvideoing);
    static void ResetStatics();
};
