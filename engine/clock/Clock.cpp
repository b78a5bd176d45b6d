#include "engine/clock/Clock.h"

#include <sys/time.h>

#include <ctime>

namespace engine {

DateTime Clock::systemNow() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    const std::time_t secs = tv.tv_sec;
    std::tm local{};
    localtime_r(&secs, &local);
    return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec) +
           TimeSpan(static_cast<std::int64_t>(tv.tv_usec) * 10);
}

// A clock set beyond the calendar (a system clock thousands of years ahead, a very long headless
// run) stops at its end: every span measured against it stays within the calendar's.
DateTime Clock::now() {
    return (manual_ ? manualStart_.addSeconds(manualSeconds_) : systemNow().addSeconds(skippedSeconds_))
        .clamped();
}

void Clock::setManual(DateTime start) {
    manual_ = true;
    manualStart_ = start;
    manualSeconds_ = 0.0;
}

void Clock::advance(double seconds) {
    if (manual_) manualSeconds_ += seconds;
}

void Clock::skipAhead(double seconds) {
    if (seconds <= 0.0) return;
    if (manual_)
        manualSeconds_ += seconds;
    else
        skippedSeconds_ += seconds;
}

void Clock::useSystem() {
    manual_ = false;
    skippedSeconds_ = 0.0;
}

}  // namespace engine
