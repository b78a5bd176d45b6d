/*
 * Brings up analytics and then feeds two remote numbers into GameController's interstitial
 * settings. Control runs from start through an asynchronous check to InitializeFirebase, which
 * reads the values at hand and launches a fetch; FetchComplete reads them again if the fetch
 * succeeded. Progress goes through DebugLog, which keeps the text and mirrors it to a label when
 * one is set.
 */
#include "game/model/RemoteConfigInit.h"

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/ui/UiText.h"
#include "game/model/GameController.h"

using engine::RemoteConfig;

void RemoteConfigInit::start() {
    // The callback may come after this object is gone, so it holds a Ref and tests it for null
    // instead of using a bare this.
    engine::Ref<RemoteConfigInit> self(this);
    engine::Analytics::CheckAndFixDependenciesAsync([self](engine::Analytics::DependencyStatus status) {
        RemoteConfigInit* me = self.get();
        if (!me) return;
        if (status != engine::Analytics::DependencyStatus::Available) {
            engine::Log::error("analytics is not available ({}); no events are recorded in this run",
                               engine::Analytics::StatusName(status));
            GameController::isAnalyticsAva = false;
            return;
        }
        me->InitializeFirebase();
    });
}

void RemoteConfigInit::InitializeFirebase() {
    GameController::isAnalyticsAva = true;
    GameController::LevelEnterFEvent();
    // The defaults go in before GetData reads the keys, so both numbers have a value even when
    // nothing was ever fetched. GetData below does not wait for the fetch, so the game has its
    // pacing at once.
    RemoteConfig::SetDefaults(
        {{"int_start", "7"}, {"int_interval", "2"}, {"propertyname_string", "default local string"}});
    DebugLog("RemoteConfig configured and ready!");
    FetchDataAsync();
    RemoteConfig::ActivateFetched();
    GetData();
}

void RemoteConfigInit::DebugLog(const std::string& text) {
    engine::Log::debug("{}", text);
    // The text is only ever appended to, and the label is given the whole of it each time.
    message_ += text + "\n";
    if (message) message->setText(message_);
}

void RemoteConfigInit::FetchDataAsync() {
    DebugLog("Fetching data...");
    engine::Ref<RemoteConfigInit> self(this);
    RemoteConfig::FetchAsync(0.0, [self](RemoteConfig::TaskState state) {
        if (RemoteConfigInit* me = self.get()) me->FetchComplete(static_cast<int>(state));
    });
}

void RemoteConfigInit::FetchComplete(int taskState) {
    DebugLog("FetchComplete");
    // The task state is logged and nothing more. What happens next depends on lastFetchStatus
    // below, and only Success activates the new values; the other outcomes leave the numbers read
    // earlier in force.
    switch (static_cast<RemoteConfig::TaskState>(taskState)) {
        case RemoteConfig::TaskState::Canceled:
            DebugLog("Fetch canceled.");
            break;
        case RemoteConfig::TaskState::Faulted:
            DebugLog("Fetch encountered an error.");
            break;
        case RemoteConfig::TaskState::Completed:
            DebugLog("Fetch completed successfully!");
            break;
    }
    const RemoteConfig::Info& info = RemoteConfig::info();
    switch (info.lastFetchStatus) {
        case RemoteConfig::LastFetchStatus::Pending:
            DebugLog("Latest Fetch call still pending.");
            return;
        case RemoteConfig::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == RemoteConfig::FetchFailureReason::Throttled)
                DebugLog("Fetch throttled until " + info.throttledEndTime.toDateTimeText());
            else if (info.lastFetchFailureReason == RemoteConfig::FetchFailureReason::Error)
                DebugLog("Fetch failed for unknown reason");
            return;
        case RemoteConfig::LastFetchStatus::Success:
            // Activation has to come before GetData, or the old values would be read again.
            RemoteConfig::ActivateFetched();
            DebugLog("Remote data loaded and ready (last fetch time " + info.fetchTime.toDateTimeText() +
                     ").");
            GetData();
            return;
    }
}

// Runs once during setup and again after a successful fetch, overwriting both numbers each time,
// so code that copied them early would miss the update.
void RemoteConfigInit::GetData() {
    DebugLog("Current Data:");
    GameController::interStart = RemoteConfig::GetValue("int_start").LongValue();
    GameController::interInterval = RemoteConfig::GetValue("int_interval").LongValue();
    debug_ = RemoteConfig::GetValue("propertyname_string").StringValue() + "\n" +
             std::to_string(GameController::interStart) + "\n" +
             std::to_string(GameController::interInterval);
    if (debug) debug->setText(debug_);
    DebugLog("===int_start\xef\xbc\x9a" + std::to_string(GameController::interStart));
    DebugLog("===int_interval\xef\xbc\x9a" + std::to_string(GameController::interInterval));
}
