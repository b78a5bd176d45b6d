/*
 * Measures the time since the last stored moment on a repeating timer, turns a long enough gap
 * into a coin offer, then stores the present moment. Reading has to come before writing, or no gap
 * could show.
 */
#include "game/model/OffLineController.h"

#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/storage/Settings.h"
#include "game/framework/BigInteger.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/TutorialController.h"

using engine::Settings;

void OffLineController::awake() {
    invokeRepeating([this] { SaveTime(); }, 0.5, 1.0);
}

void OffLineController::SaveTime() {
    const engine::DateTime now = engine::Clock::now();
    const std::string last = Settings::getString("LastDateTime");
    if (!last.empty()) {
        if (const auto then = engine::DateTime::parse(last)) {
            const engine::TimeSpan elapsed = now - *then;
            // Only whole minutes count: 1 minute 59 seconds gives 1 and offers nothing, while 1
            // day 2 hours 5 minutes gives 1565, later cut to 1000.
            long long minutes =
                static_cast<long long>(elapsed.days()) * 1440 + elapsed.hours() * 60 + elapsed.minutes();
            // A clock set back gives a negative gap: nothing is offered.
            if (minutes >= MinimumMinutes) {
                minutes = std::clamp<long long>(minutes, 0, MaximumMinutes);
                if (TutorialController::tutorialIndex() >= 4)
                    GameHooks::Current().showOfflinePanel(BigInteger(PlayerProgress::offlineEarning()) *
                                                          BigInteger(minutes));
            }
        }
    }
    // Written whether or not an offer was made, so a gap met while the tutorial index is below 4
    // is not offered later.
    Settings::setString("LastDateTime", now.toDateTimeText());
}
