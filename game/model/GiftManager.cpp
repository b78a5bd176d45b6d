/*
 * Runs the free-gift countdown from a start moment kept in settings, so time spent with the game
 * closed counts too. Init restores the state and starts the CountDown routine, which refreshes the
 * text once a second until the time is up and then marks the gift ready. A click on a ready gift
 * stores a new start and claim count, picks the next length and starts the routine again.
 */
#include "game/model/GiftManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiText.h"
#include "game/framework/BigInteger.h"

using engine::Settings;

namespace {
std::int64_t nowTicks() {
    return engine::Clock::now().ticks();
}

// The stored start of the countdown; a text that is not a moment of the calendar restarts it now.
std::int64_t startTicks() {
    const std::string text = Settings::getString("LastCountDownTicks");
    if (auto v = BigInteger::Parse(text))
        if (const auto ticks = v->ToInt64();
            ticks && *ticks >= engine::DateTime::MinTicks && *ticks <= engine::DateTime::MaxTicks)
            return *ticks;
    engine::Log::warning("stored gift countdown start \"{}\" is not a tick count; the countdown starts now",
                         text.substr(0, 40));
    // Stored as well as returned: otherwise every later read would meet the bad text and restart
    // the countdown, which would then never end.
    Settings::setString("LastCountDownTicks", std::to_string(nowTicks()));
    return nowTicks();
}
}  // namespace

void GiftManager::Init() {
    if (!Settings::hasKey("LastCountDownTicks"))
        Settings::setString("LastCountDownTicks", std::to_string(nowTicks()));
    // The default of 1 makes a new player's first gift ready at once, while the first 1800 seconds
    // already run.
    isGiftReady = Settings::getInt("GiftReadyNum", 1) == 1;
    showHour = Settings::getInt("ShowHour", 0) == 1;
    currentTargetSeconds = CountDownSeconds(Settings::getInt("CountDownTargetNum", 0));
    startRoutine(CountDown());
}

int GiftManager::CountDownSeconds(int claimed) {
    switch (claimed) {
        case 0:
        case 1:
            return 1800;
        case 2:
            // The flag is stored because counts of 3 and above do not set it themselves; after a
            // restart they rely on Init reading it back.
            Settings::setInt("ShowHour", 1);
            showHour = true;
            return 7200;
        case 3:
            return 14400;
        default:
            return 28800;
    }
}

double GiftManager::RemainingSeconds() const {
    // With a target of 1800 and 600 seconds elapsed, 1200 remain and show as "20:00"; past the
    // target the result turns negative.
    const double elapsed = static_cast<double>(nowTicks() - startTicks()) / engine::TimeSpan::TicksPerSecond;
    return currentTargetSeconds - elapsed;
}

std::string GiftManager::TimeText(double remainingSeconds) const {
    const engine::TimeSpan left = engine::TimeSpan::fromSeconds(remainingSeconds);
    if (showHour) return fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
    return fmt::format("{:02}:{:02}", left.minutes(), left.seconds());
}

void GiftManager::ShowText(const std::string& text) {
    if (!timerTxts.empty() && timerTxts[0]) timerTxts[0]->setText(text);
}

void GiftManager::ShowReady() {
    ShowText(ReadyText);
    // isRelative serves as the mark that the animation was started, so the call each second does
    // not restart it; a claim clears it.
    if (giftAnimation && !giftAnimation->isRelative) {
        giftAnimation->isRelative = true;
        giftAnimation->restart();
    }
}

engine::Routine GiftManager::CountDown() {
    for (;;) {
        const double remaining = RemainingSeconds();
        if (remaining <= 0.0) {
            OnCountDownCompleteEvent.invoke();
            // Listeners of the event have already run, so they still saw the earlier flag.
            isGiftReady = true;
            Settings::setInt("GiftReadyNum", 1);
            ShowReady();
            co_return;
        }
        // A gift that is ready says so (and calls for attention) while the next countdown's time
        // is not up.
        if (isGiftReady)
            ShowReady();
        else
            ShowText(TimeText(remaining));
        co_await engine::WaitSeconds{1.0};
    }
}

void GiftManager::OnGiftBtnClick() {
    isGiftReady = Settings::getInt("GiftReadyNum", 1) == 1;
    if (!isGiftReady) return;
    isGiftReady = false;
    Settings::setInt("GiftReadyNum", 0);
    Settings::setString("LastCountDownTicks", std::to_string(nowTicks()));
    // Clamping before adding keeps the sum from overflowing and turns a negative stored count into
    // 1.
    const int claimed = std::clamp(Settings::getInt("CountDownTargetNum", 0), 0, MaxClaims) + 1;
    Settings::setInt("CountDownTargetNum", claimed);
    currentTargetSeconds = CountDownSeconds(claimed);
    engine::Log::debug("count down number: {}", claimed);
    // The new start and length must be in place by now, since the routine works out the time left
    // from both.
    startRoutine(CountDown());
    OnGiftBtnClickEvent.invoke();
    if (giftAnimation) {
        giftAnimation->pause();
        giftAnimation->isRelative = false;
    }
}
