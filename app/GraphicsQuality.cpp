/*
 * Chooses between high and low picture quality and turns the choice into renderer options. The
 * constructor settles the level from the request or the stored setting; failing both, it starts
 * high and FrameDrawn measures frames until it can store a verdict.
 */
#include "app/GraphicsQuality.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

std::optional<GraphicsQuality::Level> GraphicsQuality::Parse(std::string_view text) {
    if (text == "auto") return Level::Auto;
    if (text == "low") return Level::Low;
    if (text == "high") return Level::High;
    return std::nullopt;
}

// Only Low departs from the backend's default options; High and Auto both keep them.
engine::GlBackend::Options GraphicsQuality::OptionsFor(Level level) {
    engine::GlBackend::Options o;
    if (level == Level::Low) {
        o.shadowMapSize = 0;
        o.samples = 1;
    }
    return o;
}

GraphicsQuality::GraphicsQuality(Level asked) {
    if (asked != Level::Auto) {
        level_ = asked;
        engine::Settings::setInt(SettingKey, static_cast<int>(asked));
        return;
    }
    const int stored = engine::Settings::getInt(SettingKey, static_cast<int>(Level::Auto));
    // A stored value other than Low or High counts as no choice, so it leads to a measurement.
    if (stored == static_cast<int>(Level::Low) || stored == static_cast<int>(Level::High)) {
        level_ = static_cast<Level>(stored);
        return;
    }
    level_ = Level::High;
    measuring_ = true;
}

bool GraphicsQuality::FrameDrawn(double milliseconds) {
    if (!measuring_) return false;
    // Calls 1 to 30 are dropped and calls 31 to 90 are measured, so the verdict falls on the 90th.
    if (++seen_ <= SettlingFrames) return false;
    frames_.push_back(milliseconds);
    if (static_cast<int>(frames_.size()) < MeasuredFrames) return false;
    measuring_ = false;
    // Only the middle element needs its sorted place, and a median keeps a few long hitches from
    // deciding: 60 frames with a median of 40 ms give Low, with 20 ms High.
    std::nth_element(frames_.begin(), frames_.begin() + frames_.size() / 2, frames_.end());
    const double median = frames_[frames_.size() / 2];
    const Level chosen = median > SlowFrameMs ? Level::Low : Level::High;
    engine::Settings::setInt(SettingKey, static_cast<int>(chosen));
    engine::Log::info("frames take {:.1f} ms at high quality: the game keeps {} quality", median,
                      chosen == Level::Low ? "low" : "high");
    const bool changed = chosen != level_;
    level_ = chosen;
    frames_.clear();
    return changed;
}
