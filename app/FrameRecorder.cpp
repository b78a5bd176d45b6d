/*
 * Reads the drawn screen back from the renderer and writes it as PNG files, either one screenshot
 * or a numbered sequence. StartRecording picks a fresh folder and resets the frame count,
 * RecordFrame then adds one keyed picture for each call, and StopRecording ends the take. These
 * three share the recording flag, so RecordFrame and StopRecording do nothing outside a take.
 */
#include "app/FrameRecorder.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace fs = std::filesystem;

std::string FrameRecorder::Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

glm::u8vec4 FrameRecorder::ToBytes(const glm::vec4& c) {
    // Clamping comes before the conversion, so a channel above 1 becomes 255 instead of wrapping
    // round; 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void FrameRecorder::ClearColourToAlpha(engine::Image& picture, glm::u8vec4 key) {
    std::uint8_t* p = picture.data();
    // Steps through four-byte pixels; the i + 3 bound keeps the last access inside the buffer, and
    // an empty picture skips the loop.
    for (std::size_t i = 0; i + 3 < picture.byteSize(); i += 4) {
        const bool background = std::abs(p[i] - key.r) <= KeyTolerance &&
                                std::abs(p[i + 1] - key.g) <= KeyTolerance &&
                                std::abs(p[i + 2] - key.b) <= KeyTolerance;
        p[i + 3] = background ? 0 : 255;
    }
    picture.markChanged();
}

fs::path FrameRecorder::Screenshot(engine::RenderBackend& renderer) {
    engine::Image picture;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path file = folder_ / ("shot-" + Stamp() + ".png");
    // The stamp counts whole seconds, so a second shot within the same second gets the suffix -2
    // rather than overwriting the first.
    for (int n = 2; fs::exists(file); ++n) file = folder_ / fmt::format("shot-{}-{}.png", Stamp(), n);
    if (!renderer.readScreen(picture) || !picture.savePng(file)) {
        engine::Log::error("the screenshot {} cannot be written", file.string());
        return {};
    }
    engine::Log::info("screenshot written to {}", file.string());
    return file;
}

void FrameRecorder::StartRecording() {
    take_ = folder_ / ("recording-" + Stamp());
    for (int n = 2; fs::exists(take_); ++n) take_ = folder_ / fmt::format("recording-{}-{}", Stamp(), n);
    std::error_code ec;
    fs::create_directories(take_, ec);
    recording_ = !ec;
    frame_ = 0;
    if (recording_)
        engine::Log::info("recording to {} (press the key again to stop)", take_.string());
    else
        engine::Log::error("cannot record into {}: {}", take_.string(), ec.message());
}

void FrameRecorder::StopRecording() {
    if (!recording_) return;
    recording_ = false;
    engine::Log::info("recorded {} frames into {}", frame_, take_.string());
}

bool FrameRecorder::RecordFrame(engine::RenderBackend& renderer, const glm::vec4& clearColour) {
    if (!recording_) return false;
    engine::Image picture;
    // A failed read-back skips this frame but leaves the recording running, and as no number is
    // used up, the sequence has no gap.
    if (!renderer.readScreen(picture)) return false;
    ClearColourToAlpha(picture, ToBytes(clearColour));
    const fs::path file = take_ / fmt::format("frame-{:05}.png", ++frame_);
    if (picture.savePng(file)) return true;
    engine::Log::error("the frame {} cannot be written; the recording stops", file.string());
    StopRecording();
    return false;
}
