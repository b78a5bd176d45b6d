#pragma once
// The picture quality a phone player expects to have: shadows and multisampling on (high) or both
// off (low). The first start in a window plays its first seconds at high quality and measures the
// frames; when they are too slow it keeps low. The choice is stored with the save and used from
// then on; `--quality` sets it again (auto measures anew).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/gl/GlBackend.h"

class GraphicsQuality {
public:
    enum class Level { Auto = 0, Low = 1, High = 2 };

    static constexpr const char* SettingKey = "GraphicsQuality";
    // A frame slower than this (under 30 frames a second) is too slow to keep high quality.
    static constexpr double SlowFrameMs = 1000.0 / 30.0;
    // Frames left out while the game settles (textures and meshes reach the GPU), then measured.
    static constexpr int SettlingFrames = 30;
    static constexpr int MeasuredFrames = 60;

    static std::optional<Level> Parse(std::string_view text);
    static engine::GlBackend::Options OptionsFor(Level level);

    // `asked`: from the command line, else Auto (the stored choice, or a measurement if none).
    explicit GraphicsQuality(Level asked = Level::Auto);
    Level level() const { return level_; }
    bool measuring() const { return measuring_; }
    engine::GlBackend::Options options() const { return OptionsFor(level_); }

    // After each drawn frame, with its wall time. When a measurement ends it stores the choice;
    // true when the options changed (the renderer takes options() again).
    bool FrameDrawn(double milliseconds);

private:
    Level level_ = Level::High;
    bool measuring_ = false;
    int seen_ = 0;
    std::vector<double> frames_;
};
