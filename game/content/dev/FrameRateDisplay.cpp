/*
 * Averages frame times over windows of at least half a second: 30 frames in 0.5 s read as 60 fps
 * and 16.7 ms, then the counters restart from zero.
 */
#include "game/content/dev/FrameRateDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "engine/ui/UiText.h"

void FrameRateDisplay::update() {
    const double dt = engine::Time::unscaledDeltaTime();
    seconds_ += dt;
    worst_ = std::max(worst_, dt);
    ++frames_;
    if (seconds_ < Window) return;
    if (text)
        text->setText(fmt::format("{:.0f} fps  {:.1f} ms  (longest {:.1f} ms)", frames_ / seconds_,
                                  1000.0 * seconds_ / frames_, 1000.0 * worst_));
    seconds_ = 0.0;
    worst_ = 0.0;
    frames_ = 0;
}
