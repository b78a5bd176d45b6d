#pragma once
// The window's developer keys (with --dev): F12 writes a screenshot, F9 starts and stops a
// recording, F1 opens the test panel, and the middle mouse button copies the scenery under the
// pointer (the object and its children, as text) to the clipboard.
#include <filesystem>

#include "app/FrameRecorder.h"

namespace engine {
class RenderBackend;
class Scene;
}  // namespace engine

class DeveloperKeys {
public:
    static constexpr double RecordingFrameSeconds = 1.0 / 60.0;

    explicit DeveloperKeys(const std::filesystem::path& dataDir) : recorder_(dataDir / "Screenshots") {}

    // Reads this frame's keys (before the input is cleared for the next frame).
    void AfterUpdate(engine::Scene& scene);
    // Takes the pictures asked for, once the frame is drawn.
    void AfterDraw(engine::RenderBackend& renderer);
    // A recording plays at a fixed frame time, so that the sequence runs at an even pace.
    bool recording() const { return recorder_.recording(); }

private:
    void CopyTreeUnderPointer(engine::Scene& scene);

    FrameRecorder recorder_;
    bool screenshotAsked_ = false;
};
